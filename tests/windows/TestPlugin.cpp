// A plug-in library: logs its registration function, the registrar's plug-in name and
// whether the registrar already knows the host's top-level window.
#include "TestLog.h"

#include "quintavel/engine/quintavel_engine.h"

extern "C" QUINTAVEL_PLUGIN_EXPORT void TEST_PLUGIN_FUNCTION(QuintavelPluginRegistrarRef registrar)
{
    const char *name = QuintavelPluginRegistrarGetName(registrar);
    quintavel::wine_test::LogLine("plugin.register")
        .text("function", TEST_PLUGIN_FUNCTION_NAME)
        .text("registrar", name ? name : "")
        .flag("topLevelKnown", QuintavelPluginRegistrarGetTopLevelWindow(registrar) != nullptr)
        .flag("visible", quintavel::wine_test::anyWindowVisible());
}
