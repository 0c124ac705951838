#include <QApplication>

#include "ui/GameApp.h"

CGameApp theApp;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    theApp.InitInstance();
    return 0;
}
