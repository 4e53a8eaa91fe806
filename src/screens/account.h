// The online account: create one, log in to one, delete it, or ask for a mail to reset its password.
// Being logged in is holding the server's token, which only this screen writes.
#pragma once

#include <optional>

#include "base/server/messages.h"
#include "ui/popups/overlay.h"

namespace mirefall::accountMng {

enum class Step { creation, login, deletion };

inline constexpr int kDoneText = 16, kNoAnswerText = 79, kTakenText = 89, kRefusedText = 88;

/// What the message line says to an answer, or to none: `kDoneText` when the step has succeeded and goes on.
/// A creation or log-in succeeds only with a token, and a deletion only on a JSON answer that says 200 or
/// gives no status, since anything else may be the server refusing.
int answerText(Step step, const std::optional<tambAPI::AccountAnswer>& answer);

/// Opens it over `parent`; nothing while it is open.
void show(Group* parent);
bool isOpened();

}  // namespace mirefall::accountMng
