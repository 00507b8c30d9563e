// Replays every kept fuzzing input in the normal build, so a fixed finding stays fixed.
#include "FuzzTargets.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {
// One row per entry point. The name serves twice, as the folder under tests/fuzz/corpus and as the
// suffix of the test, so renaming a row means renaming its folder as well.
struct Target {
    const char* name;
    int (*run)(const uint8_t*, size_t);
};
// Lets the test framework print a parameter by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const Target& t) { return os << t.name; }
} // namespace

class CorpusReplay : public ::testing::TestWithParam<Target> {};

TEST_P(CorpusReplay, EveryKeptInputRunsThrough)
{
    // Files are sorted by name, so the inputs run in the same order each time. That matters
    // because the targets work on shared stores and settings within one process.
    const QDir dir(TestSupport::sourcePath(QStringLiteral("tests/fuzz/corpus/")) + QString::fromLatin1(GetParam().name));
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    // A missing or misnamed folder also lists as empty; without this check the loop would run zero
    // times and the test would pass having replayed nothing.
    ASSERT_FALSE(files.isEmpty()) << dir.path().toStdString();
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray input = f.readAll();
        // EXPECT rather than ASSERT lets the remaining inputs run after a non-zero result, and the
        // file name in the message tells which input caused it.
        EXPECT_EQ(GetParam().run(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size())), 0)
            << name.toStdString();
    }
}

// A new target needs a row here and a folder with at least one input. Its name becomes part of the
// test name, so it must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fuzz, CorpusReplay,
                         ::testing::Values(Target{"quote_line", &FuzzTargets::quoteLine},
                                           Target{"quote_frames", &FuzzTargets::quoteFrames},
                                           Target{"model_dict", &FuzzTargets::modelDict},
                                           Target{"reply_envelope", &FuzzTargets::replyEnvelope},
                                           Target{"push_message", &FuzzTargets::pushMessage},
                                           Target{"app_link", &FuzzTargets::appLink},
                                           Target{"deploy_file", &FuzzTargets::deployFile},
                                           Target{"control_frame", &FuzzTargets::controlFrame},
                                           Target{"socket_config", &FuzzTargets::socketConfig},
                                           Target{"startup_reply", &FuzzTargets::startupReply},
                                           Target{"kline_bars", &FuzzTargets::klineBars},
                                           Target{"stored_files", &FuzzTargets::storedFiles},
                                           Target{"oss_credentials", &FuzzTargets::ossCredentials},
                                           Target{"record_dict", &FuzzTargets::recordDict},
                                           Target{"gzip", &FuzzTargets::gzip}),
                         [](const auto& info) { return std::string(info.param.name); });
