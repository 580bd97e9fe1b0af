// Every GUI test, like the program, takes a screen's scale factor as it is (150 % stays 1.5):
// the policy is chosen before main, so before any application object exists.
#include <QGuiApplication>

namespace {

const bool kScaleFactorsPassed = [] {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    return true;
}();

}  // namespace
