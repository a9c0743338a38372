#include "app/application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmor"));
    // The windows open the quit dialog on close; the program ends only through it.
    QApplication::setQuitOnLastWindowClosed(false);

    velmor::StartupOptions options;
    options.server = velmor::parse_server_argument(QApplication::arguments());
    velmor::Application app(std::move(options));
    if (!app.start())
        return 1;
    return qapp.exec();
}
