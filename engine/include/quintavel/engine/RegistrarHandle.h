#pragma once

#include "quintavel/engine/quintavel_engine.h"

namespace quintavel::api { class PluginRegistrar; }

namespace quintavel::engine {

// The registrar behind a handle of the C interface, for plug-ins written with Qt; null
// for a null handle.
api::PluginRegistrar *pluginRegistrar(QuintavelPluginRegistrarRef registrar);

} // namespace quintavel::engine
