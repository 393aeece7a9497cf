// The floor for start time and memory.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    const QApplication app(argc, argv);
    QWidget window;
    window.setObjectName("emptyWindow");
    window.resize(727, 567);
    window.show();
    return QApplication::exec();
}
