#pragma once
// What the run's installers share: bind a configured part as the single T of a context, or say which
// field of which installer was left unset (the part's users then find nothing bound and say so too).

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/di/Context.h"

template <class T>
void BindIfSet(engine::Context& context, const engine::Ref<T>& part, const std::string& where) {
    if (part)
        context.Bind<T>(*part);
    else
        engine::Log::Error(where + " is not set");
}
