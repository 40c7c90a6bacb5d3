#pragma once

void RegisterSocialTemplates();
