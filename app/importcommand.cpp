/*
 * Turns the arguments of the import command into files, options and a split rule, then runs the
 * importer's plan, make and summary steps in that order. Mistakes in the arguments end in usage(),
 * which writes to stderr and gives exit code 2 before the importer sees a file. An ImportError or
 * ProjectError thrown by the steps gives 1, and a finished import gives 0.
 */
#include "app/importcommand.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <optional>

#include "import/importer.h"
#include "project/files.h"

namespace cli {

namespace {

// Writes UTF-8 whatever the locale. fputs() adds no line end, so callers bring their own.
void print(FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
}

int usage(const QString& text) {
    print(stderr,
          QStringLiteral("quillary: %1\n")
              .arg(QCoreApplication::translate("Cli", "%1 (quillary --help shows the commands)")
                       .arg(text)));
    return 2;
}

}  // namespace

int importManuscripts(const QStringList& args) {
    QStringList files;
    QString into, name, author, encoding;
    importer::SplitRule rule = importer::SplitRule::Auto;
    // Options whose value is stored as it stands; --split is handled apart because its value must
    // name a rule.
    const std::pair<const char*, QString*> options[] = {
        {"--into", &into}, {"--name", &name}, {"--author", &author}, {"--encoding", &encoding}};
    QString splitName;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        QString* target = nullptr;
        QString value;
        for (const auto& [flag, field] : options) {
            const QString f = QLatin1String(flag);
            // The next argument is taken as the value whatever it looks like, so "--name --into"
            // sets the name to "--into".
            if (a == f) {
                if (i + 1 >= args.size())
                    return usage(QCoreApplication::translate("Cli", "%1 needs a value").arg(f));
                target = field;
                value = args[++i];
            } else if (a.startsWith(f + u'=')) {
                target = field;
                // "--into=book" gives mid(7), "book"; "--into=" gives an empty value, which the
                // check after the loop reports as missing.
                value = a.mid(f.size() + 1);
            }
        }
        if (a == QLatin1String("--split") || a.startsWith(QLatin1String("--split="))) {
            if (a == QLatin1String("--split") && i + 1 >= args.size())
                return usage(QCoreApplication::translate("Cli", "%1 needs a value")
                                 .arg(QStringLiteral("--split")));
            // 8 is the length of "--split=".
            splitName = a == QLatin1String("--split") ? args[++i] : a.mid(8);
            const auto named = importer::splitRuleNamed(splitName);
            if (!named)
                return usage(QCoreApplication::translate(
                                 "Cli", "unknown split rule %1 (auto, headings, breaks, none)")
                                 .arg(splitName));
            rule = *named;
        } else if (target) {
            *target = value;
        } else if (a.startsWith(u'-') && a != QLatin1String("-")) {
            return usage(QCoreApplication::translate("Cli", "unknown option %1").arg(a));
        } else {
            // A lone "-" ends up here as well, as a file name.
            files << a;
        }
    }
    // Checked after the loop, so that files and options may come in any order.
    if (files.isEmpty()) return usage(QCoreApplication::translate("Cli", "import needs a file"));
    if (into.isEmpty()) return usage(QCoreApplication::translate("Cli", "import needs --into DIR"));
    try {
        const importer::Plan plan = importer::plan(files, rule, encoding);
        const importer::Made made =
            importer::make(plan, QDir::current().absoluteFilePath(into), name, author);
        for (const QString& line : importer::summary(plan, made)) print(stdout, line + u'\n');
    } catch (const importer::ImportError& e) {
        print(stderr, QStringLiteral("quillary: %1\n").arg(e.text()));
        return 1;
    } catch (const project::ProjectError& e) {
        print(stderr, QStringLiteral("quillary: %1\n").arg(e.text()));
        return 1;
    }
    return 0;
}

}  // namespace cli
