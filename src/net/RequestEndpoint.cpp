#include "net/RequestEndpoint.h"

#include "model/LTUser.h"
#include "net/DomainConfig.h"
#include "net/LTRequest.h"

void RequestEndpoint::send(const QVariantMap& parameters, LTResponseBlock finish) const
{
    if (guard == LoginGuard && !LTUser::hasLogin()) return LTRequest::refuse(std::move(finish));
    const QString url = DomainConfig::sharedData().mobile_domain_url() + QLatin1String(path);
    if (post == PlainPost) LTRequest::basePost(url, parameters, std::move(finish));
    else LTRequest::baseAuthPost(url, parameters, std::move(finish));
}

QVariantMap RequestEndpoint::fixedList(std::initializer_list<std::pair<const char*, QVariant>> keys)
{
    QVariantMap out;
    for (const auto& [key, value] : keys) {
        const bool absentText = value.typeId() == QMetaType::QString && value.toString().isNull();
        if (!value.isValid() || value.isNull() || absentText) break;
        out.insert(QLatin1String(key), value);
    }
    return out;
}
