/*
 * Connects to the attribution service on Initialize and again each time the application resumes,
 * and forwards events and purchases once that has happened. Tracking calls test Ready and then run
 * the service call inside MorvexFirebase::Guard, so a standard exception there is recorded and
 * does not reach the game.
 */
#include "online/analytics/MorvexTenjin.h"

#include "core/util/Log.h"
#include "core/util/RegisterInstance.h"
#include "engine/Engine.h"
#include "online/analytics/MorvexFirebase.h"
#include "platform/Host.h"
#include "services/Providers.h"

#include <nlohmann/json.hpp>

namespace {

void Connect()
{
    services::Current().attribution->Connect(platform::Current().settings.services.attributionKey);
    Logs::Debug("Attribution connected");
}

void SendEvent(const std::string& key, const std::optional<std::string>& value)
{
    if (MorvexTenjin::Ready()) {
        Logs::Debug("Attribution event: {} {}", key, value.value_or(""));
        MorvexFirebase::Guard([&] { services::Current().attribution->SendEvent(key, value); });
    }
}

/// The receipt wraps a payload, itself JSON text, that holds the order and its signature.
void CompletedAndroidPurchase(const services::Purchase& purchase)
{
    // With exceptions switched off, malformed text yields a discarded value, which is no object,
    // so such a receipt is skipped silently.
    const auto receipt = nlohmann::json::parse(purchase.receipt, nullptr, false);
    if (!receipt.is_object()) {
        return;
    }
    // From here on a missing key or malformed payload throws. The Guard in TrackPurchase records
    // it, and nothing is sent, because the whole transaction is built before the call.
    const auto payload = nlohmann::json::parse(receipt.at("Payload").get<std::string>());
    services::Current().attribution->SendTransaction({.productId = purchase.product.id,
                                                      .currency = purchase.product.currency,
                                                      .unitPrice = purchase.product.price,
                                                      .receipt = payload.at("json"),
                                                      .signature = payload.at("signature")});
}

} // namespace

void MorvexTenjin::OnCreated()
{
    RegisterInstance(this);
    Engine::OnPause.Subscribe(this, &MorvexTenjin::OnApplicationPause);
}

void MorvexTenjin::Initialize()
{
    Connect();
    // Set only after Connect has returned: if that throws, tracking stays off.
    initialized = true;
}

void MorvexTenjin::OnApplicationPause(bool paused)
{
    // A resume before Initialize must not connect, since the terms may not be accepted yet.
    if (!paused && initialized) {
        Connect();
    }
}

void MorvexTenjin::TrackEvent(const std::string& key)
{
    SendEvent(key, std::nullopt);
}

void MorvexTenjin::TrackEvent(const std::string& key, int val)
{
    SendEvent(key, std::to_string(val));
}

void MorvexTenjin::TrackPurchase(const services::Purchase& purchase)
{
    if (Ready()) {
        Logs::Debug("Attribution purchase: {}", purchase.product.id);
        MorvexFirebase::Guard([&] { CompletedAndroidPurchase(purchase); });
    }
}
