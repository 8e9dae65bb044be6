// vexa-studio: the desktop application. Opens the document named on the command line, or
// the sample document.
#include <QApplication>

#include "studio/GStudioWindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName("vexa");
  QCoreApplication::setApplicationName("vexa-studio");
  GStudioWindow window;
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() > 1) window.Open(arguments.at(1));
  window.show();
  return app.exec();
}
