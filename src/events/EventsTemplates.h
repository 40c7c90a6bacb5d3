#pragma once

// TODO: a stand-in until this is built.
inline void RegisterEventsTemplates() {}
