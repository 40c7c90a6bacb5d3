/*
 * Declares the call that registers the menu's templates and purchase listener.
 */
#pragma once

void RegisterMenuTemplates();
