// Stands in for the app library: records what the engine hands to its entry operation.
#include "ProbeApp.h"

#include "quintavel/api/AppHost.h"
#include "quintavel/api/ServiceRegistry.h"

#include <QLayout>
#include <QPainter>
#include <QWidget>

namespace {

class ProbeRoot : public QWidget {
public:
    ProbeRoot() { setObjectName(QString::fromLatin1(kProbeRootName)); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), kProbeRootColour); }
};

} // namespace

extern "C" Q_DECL_EXPORT ProbeRecord *engine_probe_record()
{
    // The record lives as long as the loaded library and is not reset between runs, so entryCalls
    // adds up over the engines of one process; a test compares it with a count it read earlier.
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
    // Names are appended below, so those of an earlier run must go first.
    record.servicesFound.clear();
    for (const QString &name : kProbeServicesLookedFor)
        if (host->services && host->services->find(name))
            record.servicesFound << name;
    // Tested after the recording, so a failing run leaves its record too but adds no root widget.
    if (host->arguments.contains(QString::fromLatin1(kProbeFailArgument)))
        return 1;
    // addWidget gives the new widget the view as parent, so the view deletes it.
    if (host->view && host->view->layout())
        host->view->layout()->addWidget(new ProbeRoot);
    return 0;
}
