// Stands in for the app library: records what the engine hands to its entry operation.
#include "ProbeApp.h"

#include "quintavel/api/AppHost.h"
#include "quintavel/api/ServiceRegistry.h"

#include <QWidget>

extern "C" Q_DECL_EXPORT ProbeRecord *engine_probe_record()
{
    static ProbeRecord record;
    return &record;
}

extern "C" Q_DECL_EXPORT int quintavel_app_entry(const quintavel::api::AppHost *host)
{
    ProbeRecord &record = *engine_probe_record();
    ++record.entryCalls;
    record.arguments = host->arguments;
    record.sawPublishedService = host->services && host->services->find(kProbeServiceName);
    record.hadView = host->view != nullptr;
    return 0;
}
