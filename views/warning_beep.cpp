// The exclamation beep of refused input.
#include "views/warning_beep.h"

#include <QApplication>

namespace vanoria {
namespace {

std::function<void()>& Hook() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

void WarningBeep() {
    if (Hook())
        Hook()();
    else
        QApplication::beep();
}

void SetWarningBeepHook(std::function<void()> hook) {
    Hook() = std::move(hook);
}

}  // namespace vanoria
