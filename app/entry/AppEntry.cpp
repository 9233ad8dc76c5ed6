// The app library's entry operation, resolved by the engine by name.
#include "entry/StartUp.h"

#include "quintavel/api/AppHost.h"

extern "C" Q_DECL_EXPORT int quintavel_app_entry(const quintavel::api::AppHost *host)
{
    return quintavel::entry::startUp(*host);
}
