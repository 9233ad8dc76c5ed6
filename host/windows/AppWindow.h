#pragma once

#include "EngineProject.h"
#include "Win32Window.h"

#include "quintavel/engine/quintavel_engine.h"

namespace quintavel::windows {

// The program's window: runs the engine's view as its child content, registers the
// native plug-ins, and shows itself when the engine has rendered the first frame.
class AppWindow : public Win32Window {
public:
    explicit AppWindow(EngineProject project);
    ~AppWindow() override;

protected:
    LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept override;
    bool onCreated() override;
    void onDestroyed() override;

private:
    QuintavelEngineRef createEngine() const;
    void registerPlugins(QuintavelEngineRef engine);

    EngineProject m_project;
    QuintavelViewControllerRef m_controller = nullptr; // owned, with the engine it runs
};

} // namespace quintavel::windows
