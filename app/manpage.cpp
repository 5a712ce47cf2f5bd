// Writes the manual page quillary.1 from the command line's help table.
// quillary_manpage OUTPUT VERSION DATE

#include <QCoreApplication>
#include <QSaveFile>
#include <cstdio>

#include "app/help.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fputs("usage: quillary_manpage OUTPUT VERSION DATE\n", stderr);
        return 2;
    }
    QSaveFile file(args[1]);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(cli::manPage(args[2], args[3]).toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "quillary_manpage: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
