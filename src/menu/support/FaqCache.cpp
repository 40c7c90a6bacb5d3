#include "menu/support/FaqCache.h"

#include "core/files/FileUtils.h"
#include "online/packets/Json.h"
#include "platform/Host.h"

using Backend::DataStructures::MorvexFaq;

std::optional<MorvexFaq> FaqCache::ReadFile()
{
    auto document = Backend::FromJson<MorvexFaq>(FileUtils::LoadText(FileUtils::DataPath(FAQ_PATH)));
    return document && !document->faq.empty() ? document : std::nullopt;
}

int FaqCache::LocalFAQVersion()
{
    return ReadFile() ? platform::Current().preferences->GetInt(FAQ_VERSION_KEY) : 0;
}

void FaqCache::SaveFaqToFile(const MorvexFaq& answer)
{
    if (FileUtils::SaveText(FileUtils::DataPath(FAQ_PATH), answer.jsonString.Str())) {
        platform::Current().preferences->SetInt(FAQ_VERSION_KEY, answer.version);
    }
}
