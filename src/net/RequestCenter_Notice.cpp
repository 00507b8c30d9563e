// Wrapper of the notice list of the status bar's ticker.
#include "net/RequestCenter.h"

#include "net/DomainConfig.h"
#include "net/LTRequest.h"

void RequestCenter::reqNoticeList(LTResponseBlock finish)
{
    LTRequest::baseAuthPost(DomainConfig::sharedData().mobile_domain_url() + QStringLiteral("api/notice/list"), {},
                            std::move(finish));
}
