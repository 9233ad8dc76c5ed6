#pragma once

#include <QStringList>

// What the probe app saw when the engine ran its entry operation.
struct ProbeRecord {
    int entryCalls = 0;
    QStringList arguments;
    bool sawPublishedService = false; // a service a plug-in published before the app ran
    bool hadView = false;
};

// Exported by the probe app next to its entry operation.
using ProbeRecordFunction = ProbeRecord *(*)();
inline constexpr const char *kProbeRecordSymbol = "engine_probe_record";
inline constexpr const char *kProbeServiceName = "probeService";
