#pragma once

#include <QColor>
#include <QStringList>

// What the probe app saw when the engine ran its entry operation.
struct ProbeRecord {
    int entryCalls = 0;
    QStringList arguments;
    bool sawPublishedService = false; // a service a plug-in published before the app ran
    bool hadView = false;
    QStringList servicesFound; // of kProbeServicesLookedFor, those the app found
};

// Exported by the probe app next to its entry operation.
using ProbeRecordFunction = ProbeRecord *(*)();
inline constexpr const char *kProbeRecordSymbol = "engine_probe_record";
inline constexpr const char *kProbeServiceName = "probeService";
// Services of the real plug-ins the probe looks for when it starts.
inline const QStringList kProbeServicesLookedFor{QStringLiteral("clipboard"), QStringLiteral("window_manager")};
// Unless its arguments hold kProbeFailArgument (its entry operation then fails), the
// probe puts one root widget into the view, named kProbeRootName and painted all over in
// kProbeRootColour.
inline constexpr const char *kProbeFailArgument = "--probe-fail";
inline constexpr const char *kProbeRootName = "probeRoot";
inline const QColor kProbeRootColour{0x2E, 0x7D, 0x32};
