// Wrapper of the drawing-file registration.
#include "net/RequestCenter.h"

#include "net/DomainConfig.h"
#include "net/LTRequest.h"

void RequestCenter::reqKLineDrawAddWithDrawKey(const QString& drawKey, const QString& code, const QString& drawData,
                                               LTResponseBlock finish)
{
    if (code.trimmed().isEmpty()) return LTRequest::refuse(std::move(finish));
    LTRequest::baseAuthPost(DomainConfig::sharedData().mobile_domain_url() + QStringLiteral("api/drawtool/add"),
                            {{QStringLiteral("drawKey"), drawKey}, {QStringLiteral("drawData"), drawData},
                             {QStringLiteral("code"), code}},
                            std::move(finish));
}
