/*
 * Declares the requests for the FAQ, for contacting support and for log lines.
 */
#pragma once

#include "server/rules/Call.h"

namespace server {

wire::MorvexFaq Faq(Call& call);
wire::DataPacket Contact(Call& call, const wire::ContactRequest& request);
wire::DataPacket LogData(Call& call, const wire::LogDataRequest& request);

} // namespace server
