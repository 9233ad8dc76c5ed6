// A plug-in library: logs its registration function and the registrar's plug-in name.
#include "TestLog.h"

#include "quintavel/engine/quintavel_engine.h"

extern "C" QUINTAVEL_PLUGIN_EXPORT void TEST_PLUGIN_FUNCTION(QuintavelPluginRegistrarRef registrar)
{
    const char *name = QuintavelPluginRegistrarGetName(registrar);
    quintavel::wine_test::LogLine("plugin.register")
        .text("function", TEST_PLUGIN_FUNCTION_NAME)
        .text("registrar", name ? name : "")
        .flag("visible", quintavel::wine_test::anyWindowVisible());
}
