// The API envelope end to end on one body size: the request (default parameters, pretty JSON, body
// cipher, Base64, signature, the posted JSON) and a reply of the same size decoded as the request
// layer decodes it (the body's JSON, Base64, decipher, envelope JSON), against one memcpy and one
// Base64 pass over the same bytes.
#include "BenchRatio.h"

#include "net/LTHttpSession.h"
#include "net/LTRequest.h"
#include "net/LTResponse.h"

#include "ApiServer.h"
#include "PeerKeys.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstring>

namespace {

// Stores of the bench's own, so the run never touches the user's settings or keyring.
const bool kIsolated = [] {
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/qvbench-XXXXXX"));
    qputenv("QV_CONFIG_DIR", dir.path().toUtf8());
    qputenv("QV_SECRET_STORE", "file");
    return true;
}();

// Quote rows of about `size` bytes of compact JSON, as a records list travels.
QJsonArray rows(qsizetype size)
{
    QJsonArray list;
    qsizetype bytes = 2;
    for (int i = 0; bytes < size; ++i) {
        const QJsonObject row{{"code", "EURUSD"}, {"bid", QStringLiteral("1.%1").arg(8000 + i % 999)},
                              {"ask", QStringLiteral("1.%1").arg(8003 + i % 999)}, {"time", 1700000000000LL + i}};
        bytes += QJsonDocument(row).toJson(QJsonDocument::Compact).size() + 1;
        list.append(row);
    }
    return list;
}

QByteArray replyBody(const QJsonArray& list)
{
    const ApiServer server(PeerKeys::defaults());
    return server.encipherReply(QJsonObject{{"errorCode", "0"}, {"success", true}, {"errorInfo", ""},
                                            {"data", QJsonObject{{"list", list}}}});
}

} // namespace

static void BM_EnvelopeEncodeDecode(benchmark::State& state)
{
    const QJsonArray list = rows(state.range(0));
    const QVariantMap caller{{"list", list.toVariantList()}};
    LTHttpResult reply;
    reply.status = 200;
    reply.body = replyBody(list);
    reply.mimeType = "application/json";
    const QStringList types{QStringLiteral("application/json")};
    for (auto _ : state) {
        QVariantMap params = caller;
        LTRequest::addDefaultParameters(params);
        const QByteArray posted = LTRequest::envelopeBody(params);
        benchmark::DoNotOptimize(posted.constData());
        QVariant body;
        LTHttpSession::decodeJson(reply, types, &body);
        const LTResponse response = LTResponse::responseWithObj(body);
        benchmark::DoNotOptimize(response.resDict().size());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}

static void BM_MemcpyAndBase64(benchmark::State& state)
{
    const QByteArray bytes = QJsonDocument(rows(state.range(0))).toJson(QJsonDocument::Compact);
    QByteArray copy(bytes.size(), Qt::Uninitialized);
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.constData(), size_t(bytes.size()));
        const QByteArray b64 = copy.toBase64();
        benchmark::DoNotOptimize(b64.constData());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_EnvelopeEncodeDecode)->Arg(4 * 1024)->Arg(200 * 1024);
BENCHMARK(BM_MemcpyAndBase64)->Arg(4 * 1024)->Arg(200 * 1024);
QV_BENCH_RATIO("BM_EnvelopeEncodeDecode/4096", "BM_MemcpyAndBase64/4096")
// Goal: a 200 KB body within 8 x the copy and Base64.
QV_BENCH_GOAL("BM_EnvelopeEncodeDecode/204800", "BM_MemcpyAndBase64/204800", 8)
QV_BENCH_MAIN()
