/*
 * Installs a test double or program folder on construction and puts the previous one back on
 * destruction, so nested instances must end in reverse order.
 */
#include "support/PlatformDoubles.h"

#include "platform/Paths.h"

namespace zev {

TMessageBoxResponder::TMessageBoxResponder() : FOld(SetMessageBoxPresenter(this)) {}

TMessageBoxResponder::~TMessageBoxResponder() { SetMessageBoxPresenter(FOld); }

int TMessageBoxResponder::Show(const TMessageBoxRequest& request) {
    FShown.push_back(request);
    if (FAnswers.empty()) return DefaultAnswer(request.Flags);
    // The answer leaves the queue before its action runs, so the action may queue answers or open
    // another box.
    auto [id, action] = std::move(FAnswers.front());
    FAnswers.pop_front();
    if (action) action();
    return id;
}

std::vector<std::string> TMessageBoxResponder::Texts() const {
    std::vector<std::string> out;
    for (auto& r : FShown) out.push_back(r.Text);
    return out;
}

TScopedProgramFolder::TScopedProgramFolder(const std::string& folder) : FOld(SetProgramFolder(folder)) {}

TScopedProgramFolder::~TScopedProgramFolder() { SetProgramFolder(FOld); }

} // namespace zev
