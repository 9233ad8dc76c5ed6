// quintavel-keyboard-table            prints the keyboard table (markdown)
// quintavel-keyboard-table --check F  exit 1 when F's table differs from it
// quintavel-keyboard-table --write F  replaces F's table with it
// The table in F lies between the two marker lines below.

#include "ui/KeyActions.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

// The file is searched for this exact text, newline included, so a file with CRLF line ends does
// not match, and rewording a marker here means rewording it in the file too.
const QString kBegin = QStringLiteral(
    "<!-- keyboard table: printed by scripts/keyboard-table from app/ui/KeyActions.cpp; edit it there -->\n");
const QString kEnd = QStringLiteral("<!-- end of keyboard table -->\n");

int fail(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const QString table = quintavel::ui::KeyActions::markdownTable();
    if (args.isEmpty()) {
        QTextStream(stdout) << table;
        return 0;
    }
    // The count is tested first, so args[0] is read only when it exists; "--check" without a file
    // gets the usage text.
    if (args.size() != 2 || (args[0] != QLatin1String("--check") && args[0] != QLatin1String("--write")))
        return fail(QStringLiteral("usage: quintavel-keyboard-table [--check FILE | --write FILE]"));

    QFile file(args[1]);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(args[1]));
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    const qsizetype begin = text.indexOf(kBegin);
    // The search starts at the first marker, so an end marker standing earlier in the file is not
    // taken for this one.
    const qsizetype end = begin < 0 ? -1 : text.indexOf(kEnd, begin);
    if (begin < 0 || end < 0)
        return fail(QStringLiteral("%1 has no keyboard table markers:\n%2%3").arg(args[1], kBegin, kEnd));
    // The table lies between the markers, without them: a first marker at 40 that is 100 long and
    // an end marker at 500 give characters 140 to 499.
    const qsizetype start = begin + kBegin.size();
    const QString current = text.mid(start, end - start);

    if (args[0] == QLatin1String("--check")) {
        if (current == table)
            return 0;
        return fail(QStringLiteral("The keyboard table in %1 differs from the key table; run scripts/keyboard-table "
                                   "--write %1.\n--- README\n%2--- key table\n%3")
                        .arg(args[1], current, table));
    }
    // A table that already matches leaves the file untouched.
    if (current == table)
        return 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("cannot write %1").arg(args[1]));
    // Both markers survive, since left(start) ends with the first and mid(end) begins with the
    // second, so a later run finds them again.
    file.write((text.left(start) + table + text.mid(end)).toUtf8());
    return 0;
}
