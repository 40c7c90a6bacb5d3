/*
 * Declares the one call that registers the events' templates.
 */
#pragma once

void RegisterEventsTemplates();
