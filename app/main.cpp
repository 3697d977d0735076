#include "app/application_setup.h"
#include "app/hook_wiring.h"
#include "core/startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::app::PrepareApplication(app);
    // The subsystems meet through hooks, filled before anything starts (app/hook_wiring.cpp).
    if (!zv::core::Main(zv::app::WireHooks()))
        return 0;
    return app.exec();
}
