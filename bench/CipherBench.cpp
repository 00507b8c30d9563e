// The body cipher on a 256 KB reply, against one memcpy and one Base64 pass over the same buffer.
#include "BenchRatio.h"

#include "foundation/NSString_LTABStr.h"

#include <cstring>

namespace {
constexpr int kReplySize = 256 * 1024;

// A reply body of plain ASCII JSON rows, as a quote or records list arrives.
const QString& replyText()
{
    static const QString text = [] {
        QString s = QStringLiteral("[");
        for (int i = 0; s.size() < kReplySize - 80; ++i)
            s += QStringLiteral("{\"code\":\"EURUSD\",\"bid\":\"1.%1\",\"ask\":\"1.%2\"},").arg(8000 + i % 999).arg(8003 + i % 999);
        s += QString(kReplySize - 1 - s.size(), u' ') + u']';
        return s;
    }();
    return text;
}

const QString& replyCipher()
{
    static const QString cipher = *NSString_LTABStr::AES128_CFB_Encrypt(replyText());
    return cipher;
}
} // namespace

static void BM_BodyCipherDecrypt256K(benchmark::State& state)
{
    const QString& cipher = replyCipher();
    for (auto _ : state) {
        auto plain = NSString_LTABStr::AES128_CFB_Decrypt(cipher);
        benchmark::DoNotOptimize(plain);
    }
    state.SetBytesProcessed(state.iterations() * kReplySize);
}

static void BM_BodyCipherEncrypt256K(benchmark::State& state)
{
    const QString& text = replyText();
    for (auto _ : state) {
        auto cipher = NSString_LTABStr::AES128_CFB_Encrypt(text);
        benchmark::DoNotOptimize(cipher);
    }
    state.SetBytesProcessed(state.iterations() * kReplySize);
}

static void BM_MemcpyAndBase64_256K(benchmark::State& state)
{
    const QByteArray bytes = replyText().toUtf8();
    QByteArray copy(bytes.size(), Qt::Uninitialized);
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.constData(), size_t(bytes.size()));
        QByteArray b64 = copy.toBase64();
        benchmark::DoNotOptimize(b64);
    }
    state.SetBytesProcessed(state.iterations() * kReplySize);
}

BENCHMARK(BM_BodyCipherDecrypt256K);
BENCHMARK(BM_BodyCipherEncrypt256K);
BENCHMARK(BM_MemcpyAndBase64_256K);
// The cipher runs at a few times a copy plus Base64 of the same bytes, as the reply envelope asks.
QV_BENCH_GOAL("BM_BodyCipherDecrypt256K", "BM_MemcpyAndBase64_256K", 8)
QV_BENCH_GOAL("BM_BodyCipherEncrypt256K", "BM_MemcpyAndBase64_256K", 8)
QV_BENCH_MAIN()
