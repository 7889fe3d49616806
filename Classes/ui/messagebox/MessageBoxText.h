#pragma once

#include <string>

namespace zivo {
class LabelTTF;
class Node;
}  // namespace zivo

// The title and message labels that both message boxes lay out the same way.
namespace MessageBoxText {

// Replaces `label` (removed with clean-up when set) by the title: the given one, or the text of
// "MESSAGEBOX_TIP_WORD" when it is empty.
void ReplaceTitle(zivo::Node* box, zivo::LabelTTF*& label, const std::string& title);
// Adds the message label of a notice (type 0) or yes/no (type 1) box; longer texts wrap into 464 x 130.
zivo::LabelTTF* AddMessage(zivo::Node* box, int type, const std::string& text);

}  // namespace MessageBoxText
