// What the window loads when it starts: nothing of the print system until a person prints, since
// a printer brings the print-support plugin and the printing system's libraries and asks that for
// its default printer, which on a network can take long. Run in a process of its own, so no
// print test that ran before in this one can have loaded them already.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace {

TEST(Start, TheWindowLoadsThePrintSystemOnlyWhenThePrintDialogOpens) {
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    probe.setProcessEnvironment(environment);
    probe.setProcessChannelMode(QProcess::SeparateChannels);
    probe.start(QStringLiteral(QUORVEL_START_PROBE), {});
    ASSERT_TRUE(probe.waitForFinished(60000)) << probe.errorString().toStdString();
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();

    QString shown, dialog;
    bool sawShown = false, sawDialog = false;
    for (const QByteArray& line : probe.readAllStandardOutput().split('\n')) {
        const QString text = QString::fromLocal8Bit(line);
        if (text.startsWith(QStringLiteral("shown:"))) {
            sawShown = true;
            shown = text.mid(6).trimmed();
        } else if (text.startsWith(QStringLiteral("dialog:"))) {
            sawDialog = true;
            dialog = text.mid(7).trimmed();
        }
    }
    ASSERT_TRUE(sawShown);
    EXPECT_EQ(shown.toStdString(), "") << "loaded by the window before anyone printed";
    // The printer picture still opens the dialog, and the dialog has its printer.
    ASSERT_TRUE(sawDialog) << "the print dialog never opened";
    EXPECT_TRUE(dialog.contains(QStringLiteral("printersupport"))) << dialog.toStdString();
}

}  // namespace
