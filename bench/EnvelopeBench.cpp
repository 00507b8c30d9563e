// The API envelope end to end on one body size: the request (default parameters, pretty JSON, body
// cipher, Base64, signature, the posted JSON) and a reply of the same size decoded as the request
// layer decodes it (the body's JSON, Base64, decipher, envelope JSON), against one memcpy and one
// Base64 pass over the same bytes. A reference line times the parts of that work that the format
// fixes, on the same bytes, so the goal can be read against them.
#include "BenchRatio.h"

#include "foundation/NSData_LTEncryption.h"
#include "foundation/NSString_LTABStr.h"
#include "net/LTHttpSession.h"
#include "net/LTJsonWriter.h"
#include "net/LTRequest.h"
#include "net/LTResponse.h"

#include "ApiServer.h"
#include "PeerKeys.h"

#include "platform/DeploySettings.h"

#include <openssl/evp.h>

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

// The same maps and lists again, their texts shared: what making a reply's variants costs at least.
QVariant containersOf(const QVariant& v)
{
    if (v.typeId() == QMetaType::QVariantMap) {
        QVariantMap map;
        const QVariantMap source = v.toMap();
        for (auto it = source.cbegin(); it != source.cend(); ++it) map.insert(it.key(), containersOf(it.value()));
        return map;
    }
    if (v.typeId() == QMetaType::QVariantList) {
        QVariantList list;
        const QVariantList source = v.toList();
        list.reserve(source.size());
        for (const QVariant& item : source) list.append(containersOf(item));
        return list;
    }
    return v;
}

} // namespace

// The work the envelope's format fixes, on the same bytes: the body cipher both ways (AES in CFB
// mode through OpenSSL), Base64 both ways, the MD5 signature over the posted text, and the maps and
// lists the reply's JSON becomes. Writing and reading the JSON texts themselves are left out.
static void BM_EnvelopeFixedWork(benchmark::State& state)
{
    const QJsonArray list = rows(state.range(0));
    QVariantMap params{{"list", list.toVariantList()}};
    LTRequest::addDefaultParameters(params);
    const QByteArray json = LTJsonWriter::indented(params);
    LTHttpResult reply;
    reply.status = 200;
    reply.body = replyBody(list);
    reply.mimeType = "application/json";
    QVariant body;
    LTHttpSession::decodeJson(reply, {QStringLiteral("application/json")}, &body);
    const QString replyData = body.toMap().value(QStringLiteral("data")).toString();
    const auto& settings = DeploySettings::shared();
    const QString key = settings.string(QStringLiteral("bodyKey")), iv = settings.string(QStringLiteral("bodyIv"));
    const QVariant replyTree = LTResponse::responseWithObj(body).rawDict();
    EVP_MD_CTX* md5 = EVP_MD_CTX_new();
    for (auto _ : state) {
        const QByteArray cipher = NSData_LTEncryption::AES128_CFB_Encrypt_WithKey(json, key, iv).value_or(QByteArray());
        const QByteArray text = cipher.toBase64();
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        EVP_DigestInit_ex(md5, EVP_md5(), nullptr);
        EVP_DigestUpdate(md5, "data=", 5);
        EVP_DigestUpdate(md5, text.constData(), size_t(text.size()));
        EVP_DigestUpdate(md5, "&timestamp=1700000000000", 24);
        EVP_DigestFinal_ex(md5, digest, &length);
        benchmark::DoNotOptimize(digest[0]);
        auto raw = NSString_LTABStr::lt_base64DecodeStrict(replyData);
        const auto plain = NSData_LTEncryption::AES128_CFB_Decrypt_WithKey(std::move(raw).value_or(QByteArray()), key, iv);
        benchmark::DoNotOptimize(plain->constData());
        const QVariant tree = containersOf(replyTree);
        benchmark::DoNotOptimize(tree.constData());
    }
    EVP_MD_CTX_free(md5);
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}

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
BENCHMARK(BM_EnvelopeFixedWork)->Arg(200 * 1024);
QV_BENCH_RATIO("BM_EnvelopeEncodeDecode/4096", "BM_MemcpyAndBase64/4096")
QV_BENCH_RATIO("BM_EnvelopeEncodeDecode/204800", "BM_MemcpyAndBase64/204800")
// What the format itself fixes (the serial cipher over the pretty JSON, the Base64 of both ways and
// the signature digest) against the copy and Base64, for scale.
QV_BENCH_RATIO("BM_EnvelopeFixedWork/204800", "BM_MemcpyAndBase64/204800")
// Goal: a 200 KB body within 1.3 x the fixed work on the same bytes: what the envelope adds beyond
// what the format requires stays under a third of it.
QV_BENCH_GOAL("BM_EnvelopeEncodeDecode/204800", "BM_EnvelopeFixedWork/204800", 1.3)
QV_BENCH_MAIN()
