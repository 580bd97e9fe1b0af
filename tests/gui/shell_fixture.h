// The document and main window as the shell tests start them: the settings file in a folder of
// the test's own, and the default sizes for every case.
#pragma once

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "dialogs/tool_window.h"
#include "shell/app.h"
#include "shell/app_state.h"
#include "shell/frame_window.h"
#include "shell/main_window.h"

namespace vanoria::test {

struct ShellFixture {
    QTemporaryDir dir;
    FrameWindow* frame = nullptr;

    // Once per test program (initTestCase).
    bool Start(QObject* owner) {
        if (!dir.isValid()) return false;
        qputenv("windir", dir.path().toLocal8Bit());  // the settings file goes there
        // Recovery copies too: a copy another run left must not be offered here.
        qputenv("XDG_STATE_HOME", dir.filePath("state").toLocal8Bit());
        frame = new FrameWindow(0, owner);
        return true;
    }

    // Before every case (init): no settings file, the default sizes.
    static void Reset() {
        QFile::remove(QString::fromStdString(SettingsPath()));
        App().model.DrawSize = {35, 30};
        App().model.NumberSize = {10, 15};
    }

    // The settings read and the puzzle allocated; `adjust` may change the settings before the
    // main window is made from them.
    MainWindow* OpenMainWindow(int mode, const std::function<void(Settings&)>& adjust = {}) {
        if (!PrepareDocument(qApp->palette())) return nullptr;
        // The window takes the stored (default) size, as after any first start; a case about the
        // first start sets this again in `adjust`.
        App().fitFirstWindow = false;
        if (adjust) adjust(App().settings);
        SetMode(frame, mode);
        MainWindow* window = TheMainWindow();
        if (window && !QTest::qWaitForWindowExposed(window)) return nullptr;
        // The stopwatch, the toolbox and the whole-picture view come on screen after it.
        if (window && !QTest::qWaitFor([] { return PendingToolWindows() == 0; })) return nullptr;
        return window;
    }
};

}  // namespace vanoria::test
