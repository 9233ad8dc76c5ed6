/*
 * Exports the entry function through which loadPluginModule() makes the video player factory.
 */
#include "QtVideoPlayer.h"
#include "quintavel/plugins/PluginModule.h"

QUINTAVEL_DEFINE_PLUGIN_MODULE(quintavel::plugins::QtVideoPlayerFactory)
