/*
 * Tests the include checker at two levels. A small table held in the file drives the rules case by
 * case through checkInclude and check, so those results do not depend on the project's own layers.
 * The real src/LAYERS.txt is then read and tried on planted includes and on every include found
 * under src, which makes the last test fail as soon as a source file breaks the direction.
 */
#include "IncludeDirection.h"

#include "support/CaseNames.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace IncludeDirection;

namespace {

// The cases below rely on these numbers and exceptions, so changing a line here can turn their
// expected results. The gap between 7 and 16 has no effect, as layers are only compared with each
// other.
const char* const kSmallTable = R"(
# a table of the same form as src/LAYERS.txt
layer 0 platform
layer 1 foundation
layer 2 ui
layer 3 model
layer 4 net
layer 5 shell
layer 6 chart/kline
layer 7 chart/view
layer 16 quick
alone platform
composes shell
facade shell/WindowCenter.h
facade net/RequestCenter.h
crossing model/LTPublicData -> net
crossing model/LTUser_Startup -> net/WQSocketPushServer.h
)";

LayerTable smallTable() { return parseLayerTable(QString::fromUtf8(kSmallTable)); }

LayerTable realTable()
{
    QFile f(TestSupport::sourcePath(QStringLiteral("src/LAYERS.txt")));
    // A failed open is recorded but does not stop the caller, which goes on with an empty table.
    // That table has no errors of its own, so this expectation is what reports the cause.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << f.fileName().toStdString();
    return parseLayerTable(QString::fromUtf8(f.readAll()));
}

struct DirectionCase {
    const char* file;
    const char* line;
    bool keeps;        // the include keeps the direction
    // Shown when the case fails, and also handed to the suite's name generator.
    const char* why;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DirectionCase; without it a failing parameter is printed as raw bytes.
void PrintTo(const DirectionCase& c, std::ostream* os) { *os << c.file << " " << c.line; }

class IncludeDirectionCases : public ::testing::TestWithParam<DirectionCase> {};

} // namespace

TEST_P(IncludeDirectionCases, NamesOnlyTheIncludesThatReachUp)
{
    const DirectionCase& c = GetParam();
    const QString reason = checkInclude(smallTable(), QString::fromUtf8(c.file), QString::fromUtf8(c.line));
    EXPECT_EQ(reason.isEmpty(), c.keeps) << c.why << ": " << c.file << " " << c.line << " -> " << reason.toStdString();
}

// Refused includes come first, allowed ones after. Several rows pin the order of the tests in
// checkInclude: platform/Clock.cpp is refused shell/WindowCenter.h although that header is a
// facade, because standing alone is tested first. Others pin the crossings: model (3) may not
// reach net (4) from HoldMO.cpp, whose path starts with neither crossing prefix, while
// LTPublicData_Account.cpp matches one and may.
INSTANTIATE_TEST_SUITE_P(Table, IncludeDirectionCases, ::testing::Values(
    DirectionCase{"foundation/NSView_SaveImg.cpp", "#include \"ui/LTPushButton.h\"", false, "planted upward include"},
    DirectionCase{"ui/TipWindow.cpp", "#include \"quick/AddSimBalanceWindow.h\"", false, "a kit dialog including a screen"},
    DirectionCase{"model/HoldMO.cpp", "  #  include <chart/view/KLineView.h>", false, "angle brackets and spaces hide nothing"},
    DirectionCase{"chart/kline/Bars.cpp", "#include \"chart/view/KLineView.h\"", false, "nested folders are layers of their own"},
    DirectionCase{"ui/WQLabel.cpp", "#include \"ui/../net/SocketServer.h\"", false, "a path is judged after it is cleaned"},
    DirectionCase{"ui/WQLabel.cpp", "#include \"../net/SocketServer.h\"", false, "headers are named from src/"},
    DirectionCase{"platform/Clock.cpp", "#include \"foundation/NSDate_LT.h\"", false, "platform includes nothing of ours"},
    DirectionCase{"platform/Clock.cpp", "#include \"shell/WindowCenter.h\"", false, "not even a facade"},
    DirectionCase{"orders/Form.cpp", "#include \"ui/WQLabel.h\"", false, "a folder missing from the table"},
    DirectionCase{"ui/WQLabel.cpp", "#include \"orders/Form.h\"", false, "an include of a folder missing from the table"},
    DirectionCase{"model/HoldMO.cpp", "#include \"net/SocketServer.h\"", false, "a crossing is for its files only"},
    DirectionCase{"model/LTUser_Session.cpp", "#include \"net/WQSocketPushServer.h\"", false, "a crossing to a header is for that header only"},
    DirectionCase{"ui/WQLabel.cpp", "#include \"foundation/NSFont_LT.h\"", true, "down one layer"},
    DirectionCase{"chart/view/KLineView.cpp", "#include \"chart/kline/Bars.h\"", true, "down within chart"},
    DirectionCase{"ui/TipWindow.cpp", "#include \"ui/WQLabel.h\"", true, "own folder"},
    DirectionCase{"platform/Clock.cpp", "#include \"platform/Scheduler.h\"", true, "platform's own folder"},
    DirectionCase{"ui/TipWindow.cpp", "#include \"shell/WindowCenter.h\"", true, "facade"},
    DirectionCase{"foundation/NSView_SaveImg.cpp", "#include \"net/RequestCenter.h\"", true, "facade"},
    DirectionCase{"shell/ViewController.cpp", "#include \"quick/AddSimBalanceWindow.h\"", true, "the shell composes screens"},
    DirectionCase{"model/LTPublicData_Account.cpp", "#include \"net/LTRequest.h\"", true, "a crossing of the table"},
    DirectionCase{"model/LTUser_Startup.cpp", "#include \"net/WQSocketPushServer.h\"", true, "a crossing to one header"},
    DirectionCase{"ui/TipWindow.cpp", "#include <QtWidgets/QWidget>", true, "Qt header"},
    DirectionCase{"ui/TipWindow.cpp", "#include <boost/multiprecision/cpp_int.hpp>", true, "library header"},
    DirectionCase{"foundation/LTAttributedString.cpp", "#include \"LTAttributedString.moc\"", true, "generated file beside the source"},
    DirectionCase{"ui/TipWindow.cpp", "// #include \"quick/AddSimBalanceWindow.h\"", true, "a comment includes nothing"}), TestSupport::CaseBy<&DirectionCase::why>());

// Two of the four lines reach up: ui (2) to quick (16) and net (4) to shell (5), whose
// PushNoticeCenter.h is not a facade. The reverse include, shell to net, is allowed. Comparing
// whole lists also checks that check keeps the input order and adds nothing.
TEST(IncludeDirection, CheckNamesTheFileAndLineOfEachPlantedInclude)
{
    const QList<Include> fixture = {
        {"ui/TipWindow.cpp", "#include \"ui/WQLabel.h\""},
        {"ui/TipWindow.cpp", "#include \"quick/AddSimBalanceWindow.h\""},
        {"net/WQSocketPushServer.cpp", "#include \"shell/PushNoticeCenter.h\""},
        {"shell/PushNoticeCenter.cpp", "#include \"net/WQSocketPushServer.h\""},
    };
    QStringList named;
    for (const Violation& v : check(smallTable(), fixture)) {
        named << v.file + " " + v.line;
        // Tells a broken layer rule apart from the other reasons, such as a folder missing from
        // the table.
        EXPECT_TRUE(v.reason.contains("reaches up")) << v.reason.toStdString();
    }
    EXPECT_EQ(named, (QStringList{"ui/TipWindow.cpp #include \"quick/AddSimBalanceWindow.h\"",
                                  "net/WQSocketPushServer.cpp #include \"shell/PushNoticeCenter.h\""}));
}

TEST(IncludeDirection, TheTableBesideTheSourcesReadsWhole)
{
    const LayerTable table = realTable();
    EXPECT_TRUE(table.errors.isEmpty()) << table.errors.join('\n').toStdString();
    // Every folder holding sources has a layer, so a file is never judged by the folder above it.
    for (const Include& inc : readIncludes(TestSupport::sourcePath(QStringLiteral("src")))) {
        // Drops the file name, so chart/view/KLineView.cpp gives chart/view. A new subfolder
        // without its own layer line fails here, because folderOf would answer with its parent. A
        // file directly in src gives an empty string on both sides and passes, but checkInclude
        // then refuses its includes.
        const QString folder = inc.file.section(u'/', 0, -2);
        EXPECT_EQ(folderOf(table, inc.file), folder) << inc.file.toStdString();
    }
}

// The planted lines are only strings, so the named files need not exist. Any reason is accepted,
// which keeps the test independent of the layer numbers; it fails once an edit of the table allows
// one of these includes.
TEST(IncludeDirection, TheRealTableRefusesAPlantedUpwardInclude)
{
    const LayerTable table = realTable();
    const QList<Include> planted = {
        {"foundation/DayNightThemeManager.cpp", "#include \"settings/AboutAppWindow.h\""},
        {"ui/NFAlertWindow.cpp", "#include \"web/WebWindow.h\""},
        {"net/WQSocketPushServer.cpp", "#include \"shell/PushNoticeCenter.h\""},
        {"platform/DefaultsStore.cpp", "#include \"foundation/NSUserDefaults_LT.h\""},
    };
    for (const Include& inc : planted) {
        EXPECT_FALSE(checkInclude(table, inc.file, inc.line).isEmpty()) << inc.file.toStdString() << " " << inc.line.toStdString();
    }
}

TEST(IncludeDirection, EveryIncludeUnderSrcKeepsTheDirection)
{
    const QList<Include> includes = readIncludes(TestSupport::sourcePath(QStringLiteral("src")));
    // An empty list would yield no violations and let the test pass without having checked
    // anything, so it stops here.
    ASSERT_FALSE(includes.isEmpty());
    std::string report;
    for (const Violation& v : check(realTable(), includes)) {
        // Collected into one text so that a single run lists every offending include with its
        // reason, rather than the first one alone.
        report += (v.file + ": " + v.line + "\n    " + v.reason + "\n").toStdString();
    }
    EXPECT_TRUE(report.empty()) << "includes that break src/LAYERS.txt:\n" << report;
}
