// Every input the fuzzers ever crashed on (fuzz/regression/<target>/) goes back through
// its target's readers; any crash, uncaught exception or failed check fails the run.
#include "FuzzTarget.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace fuzz = quintavel::fuzz;

namespace {

QDir regressionDir() { return QDir(QStringLiteral(QUINTAVEL_FUZZ_DIR "/regression")); }

TEST(FuzzReplay, EveryRegressionFolderNamesATarget)
{
    ASSERT_FALSE(fuzz::targets().empty());
    for (const QString &folder : regressionDir().entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        EXPECT_TRUE(fuzz::targets().count(folder.toStdString())) << folder.toStdString() << " is no fuzz target";
}

TEST(FuzzReplay, EverySavedInputReadsWithoutACrash)
{
    fuzz::setUp();
    for (const auto &[name, run] : fuzz::targets()) {
        const QDir folder(regressionDir().filePath(QString::fromStdString(name)));
        for (const QString &file : folder.entryList(QDir::Files)) {
            QFile input(folder.filePath(file));
            ASSERT_TRUE(input.open(QIODevice::ReadOnly)) << file.toStdString();
            const QByteArray bytes = input.readAll();
            SCOPED_TRACE(name + "/" + file.toStdString());
            run(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
        }
    }
}

} // namespace
