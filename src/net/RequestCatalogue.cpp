#include "net/RequestCatalogue.h"

#include "foundation/NSString_LTABStr.h"
#include "model/LTUser.h"
#include "net/DomainConfig.h"
#include "net/LTRequest.h"

#include <QLatin1StringView>

namespace {

struct KeySpec {
    QString name;
    bool takesValue = true;
    bool conditional = false;
    bool requiredText = false;
    bool needed = false;
    bool callerDict = false;
    QVariant constant;
};

KeySpec readKey(QLatin1StringView token)
{
    KeySpec key;
    if (token == QLatin1StringView("*")) {
        key.callerDict = true;
        key.takesValue = false;
        return key;
    }
    const qsizetype eq = token.indexOf(u'=');
    if (eq >= 0) {
        const QLatin1StringView value = token.sliced(eq + 1);
        const bool quoted = value.size() >= 2 && value.front() == u'\'' && value.back() == u'\'';
        if (quoted) key.constant = value.sliced(1, value.size() - 2).toString();
        else key.constant = value.toString().toLongLong();
        key.takesValue = false;
        token = token.first(eq);
    }
    while (!token.isEmpty()) {
        const char last = token.back().toLatin1();
        if (last == '?') key.conditional = true;
        else if (last == '!') key.requiredText = true;
        else if (last == '^') key.needed = true;
        else break;
        token.chop(1);
    }
    key.name = token.toString();
    return key;
}

QList<KeySpec> readKeys(const char* keys)
{
    QList<KeySpec> out;
    for (QLatin1StringView token : QLatin1StringView(keys).tokenize(QLatin1Char(' '), Qt::SkipEmptyParts))
        out << readKey(token);
    return out;
}

bool isIntegerKind(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::Short: case QMetaType::Long:
        return true;
    default:
        return false;
    }
}

// A conditional value is sent when it is non-blank text, an integer of 0 or more, or any other value.
bool conditionHolds(const QVariant& v)
{
    if (RequestCatalogue::isAbsent(v)) return false;
    if (v.typeId() == QMetaType::QString) return NSString_LTABStr::lt_notemptyString(v);
    if (isIntegerKind(v)) return v.toLongLong() >= 0;
    return true;
}

} // namespace

bool RequestCatalogue::isAbsent(const QVariant& value)
{
    if (!value.isValid() || value.isNull()) return true;
    if (value.typeId() == QMetaType::QString) return value.toString().isNull();
    if (value.typeId() == QMetaType::QByteArray) return value.toByteArray().isNull();
    return false;
}

std::optional<QVariantMap> RequestCatalogue::parameters(const Row& row, const QVariantList& values, const QVariantMap& dict)
{
    QVariantMap out;
    qsizetype next = 0;
    bool listEnded = false;
    for (const KeySpec& key : readKeys(row.keys)) {
        if (key.callerDict) {
            for (auto it = dict.cbegin(); it != dict.cend(); ++it) out.insert(it.key(), it.value());
            continue;
        }
        const QVariant value = key.takesValue ? values.value(next++) : key.constant;
        if (key.requiredText && NSString_LTABStr::lt_emptyString(value)) return std::nullopt;
        if (key.conditional) {
            if (conditionHolds(value)) out.insert(key.name, value);
            continue;
        }
        if (!listEnded && isAbsent(value)) listEnded = true;
        if (listEnded) {
            if (key.needed && !isAbsent(value)) return std::nullopt;
            continue;
        }
        out.insert(key.name, value);
    }
    Q_ASSERT_X(next == values.size(), row.path, "argument count differs from the row's keys");
    return out;
}

QString RequestCatalogue::url(const Row& row)
{
    return DomainConfig::sharedData().mobile_domain_url() + QLatin1StringView(row.path);
}

void RequestCatalogue::send(const Row& row, const QVariantList& values, LTResponseBlock finish)
{
    sendDict(row, QVariantMap(), std::move(finish), values);
}

void RequestCatalogue::sendDict(const Row& row, const QVariantMap& dict, LTResponseBlock finish, const QVariantList& values)
{
    if (row.guard == LoginGuard && !LTUser::hasLogin()) return LTRequest::refuse(std::move(finish));
    const std::optional<QVariantMap> params = parameters(row, values, dict);
    if (!params) return LTRequest::refuse(std::move(finish));
    if (row.post == PlainPost) LTRequest::basePost(url(row), *params, std::move(finish));
    else LTRequest::baseAuthPost(url(row), *params, std::move(finish));
}
