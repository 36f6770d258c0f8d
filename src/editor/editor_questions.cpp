// The editor's questions, typed names and the help page over the screen they were opened on.
#include <algorithm>

#include "editor/editor_keys.h"
#include "editor/editor_screen.h"
#include "platform/log.h"

namespace vantrel::editor {

namespace fs = std::filesystem;

namespace {

std::string Narrow(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '_';
  return out;
}

}  // namespace

// ---- Typing and questions ----

void EditorScreen::ShowHelp() {
  modeBeforeOverlay_ = mode_;
  mode_ = Mode::kHelp;
}

void EditorScreen::StartTyping(Typing what, const std::string& text) {
  modeBeforeOverlay_ = mode_;
  mode_ = Mode::kTyping;
  typing_ = what;
  typed_.assign(text.begin(), text.end());
  typedIsProposal_ = what == Typing::kNewPack;
}

void EditorScreen::FinishTyping() {
  mode_ = modeBeforeOverlay_;
  const std::string text = Narrow(typed_);
  if (typing_ == Typing::kLevelName) {
    Change([&text](LevelDocument& l) {
      if (l.name == text) return false;
      l.name = text;
      return true;
    });
    return;
  }
  if (typing_ == Typing::kNewPack) {
    // A new pack never takes the name of one already there: saving it would write over that one.
    PackDocument pack = NewPack(text);
    pack.fileStem = FreePackStem(OwnFolder(), text);
    StartEditing(std::move(pack), fs::path());
    if (pack_->fileStem != text) message_ = "The pack's file name is " + pack_->fileStem + ".lpk";
    return;
  }
  const std::string stem = SafePackStem(text);
  // Rename: the file and its proofs move; nothing is written over.
  const MyPackEntry& entry = ownPacks_[static_cast<std::size_t>(listRow_)];
  const fs::path target = entry.file.parent_path() / (stem + ".lpk");
  std::error_code ec;
  if (fs::exists(target, ec)) {
    message_ = "A pack named " + stem + " is already there.";
    return;
  }
  fs::rename(entry.file, target, ec);
  if (!ec && fs::exists(ProofFolder(entry.file)))
    fs::rename(ProofFolder(entry.file), ProofFolder(target), ec);
  message_ = ec ? "Not renamed: " + ec.message() : "Renamed to " + stem;
  // Its proofs named the pack by its old name: they are pointed at the new one.
  PackDocument renamed;
  std::string error;
  if (!ec && LoadPack(target, renamed, error) && renamed.ProvenCount() > 0) {
    PointProofs(renamed, target);
    if (!SavePack(target.parent_path(), renamed, error)) message_ += " (its proofs: " + error + ")";
  }
  RefreshPackList();
}

void EditorScreen::Ask(Question question, const std::string& text) {
  if (mode_ != Mode::kQuestion) modeBeforeOverlay_ = mode_;
  mode_ = Mode::kQuestion;
  question_ = question;
  questionText_ = text;
  if (question == Question::kLeaveUnsaved) {
    questionChoices_ = {"Save", "Don't save", "Cancel"};
    questionKeys_ = {'S', 'D', kEscape};
  } else if (question == Question::kControllerMenu) {
    questionChoices_ = {"Test-play", "Save", "Back", "Cancel"};
    questionKeys_ = {'T', 'S', 'B', kEscape};
  } else if (question == Question::kKeepProof) {
    questionChoices_ = {"Keep as proof", "Not now"};
    questionKeys_ = {'K', 'N'};
  } else {
    questionChoices_ = {"Yes", "No"};
    questionKeys_ = {'Y', 'N'};
  }
  questionChoice_ = 0;
}

// Arrows (the stick) move between the answers, Enter (dig left) takes the lit one, each answer's
// own key takes it at once, Escape takes the last: No, or Cancel.
void EditorScreen::QuestionKey(int key) {
  const int count = static_cast<int>(questionChoices_.size());
  int choice = -1;
  if (key == kLeft || key == kUp) {
    questionChoice_ = std::max(0, questionChoice_ - 1);
  } else if (key == kRight || key == kDown || key == kTab) {
    questionChoice_ = std::min(count - 1, questionChoice_ + 1);
  } else if (key == kEnter || key == kSpace) {
    choice = questionChoice_;
  } else if (key == kEscape) {
    choice = count - 1;
  } else {
    const auto found = std::find(questionKeys_.begin(), questionKeys_.end(), key);
    if (found != questionKeys_.end()) choice = static_cast<int>(found - questionKeys_.begin());
  }
  if (choice < 0) return;
  if (question_ == Question::kLeaveUnsaved) {
    AnswerLeaving(choice);
  } else if (question_ == Question::kControllerMenu) {
    AnswerControllerMenu(choice);
  } else {
    Answer(choice == 0);
  }
}

void EditorScreen::AskBeforeLeaving(LeaveTo where) {
  leaveTo_ = where;
  Ask(Question::kLeaveUnsaved, "The pack " + pack_->fileStem + " has changes that are not saved.");
}

void EditorScreen::AnswerLeaving(int choice) {
  mode_ = modeBeforeOverlay_;
  question_ = Question::kNone;
  if (choice == 0) {
    // A level with problems asks once more; leaving waits for that answer.
    if (Save(false)) {
      Leave();
    } else if (mode_ != Mode::kQuestion) {
      leaveTo_ = LeaveTo::kStay;  // not written: the message says why, the pack stays open
    }
  } else if (choice == 1) {
    parts_.log.Write("Editor: left %s without saving its changes\n", pack_->fileStem.c_str());
    const std::string left = "The changes to " + pack_->fileStem + " were not saved.";
    Leave();
    message_ = left;
  } else {
    leaveTo_ = LeaveTo::kStay;
  }
}

void EditorScreen::AnswerControllerMenu(int choice) {
  mode_ = modeBeforeOverlay_;
  question_ = Question::kNone;
  if (choice == 0) {
    StartTestPlay();
  } else if (choice == 1) {
    Save(false);
  } else if (choice == 2) {
    EditKey(kEscape);  // as Escape on the keys: asks first when there are unsaved changes
  }
}

void EditorScreen::Leave() {
  const LeaveTo where = leaveTo_;
  leaveTo_ = LeaveTo::kStay;
  if (where == LeaveTo::kStay) return;
  pack_.reset();
  ReleaseView();
  RefreshPackList();
  mode_ = Mode::kPackList;
  if (where == LeaveTo::kCloseWindow) closeRequested_ = true;
}

bool EditorScreen::MayCloseWindow() {
  if (!entered_ || !pack_ || !pack_->modified) return true;
  if (testPlaying_) EndTestPlay(false);
  if (mode_ == Mode::kQuestion && question_ == Question::kLeaveUnsaved) {
    leaveTo_ = LeaveTo::kCloseWindow;  // already asked (the window system sends more than one)
    return false;
  }
  if (mode_ == Mode::kQuestion) Answer(false);
  if (mode_ == Mode::kTyping || mode_ == Mode::kHelp) mode_ = modeBeforeOverlay_;
  AskBeforeLeaving(LeaveTo::kCloseWindow);
  return false;
}

bool EditorScreen::TakeCloseRequest() {
  const bool requested = closeRequested_;
  closeRequested_ = false;
  return requested;
}

void EditorScreen::Answer(bool yes) {
  mode_ = modeBeforeOverlay_;
  const Question question = question_;
  question_ = Question::kNone;
  if (!yes) {
    leaveTo_ = LeaveTo::kStay;
    return;
  }
  std::error_code ec;
  switch (question) {
    case Question::kDeletePack: {
      const MyPackEntry& entry = ownPacks_[static_cast<std::size_t>(listRow_)];
      fs::remove(entry.file, ec);
      fs::remove_all(ProofFolder(entry.file), ec);
      message_ = ec ? "Not deleted: " + ec.message() : "Deleted " + entry.stem;
      RefreshPackList();
      break;
    }
    case Question::kDeleteLevel:
      pack_->levels.erase(pack_->levels.begin() + level_);
      Modified();
      SelectLevel(std::min(level_, static_cast<int>(pack_->levels.size()) - 1));
      break;
    case Question::kSaveWithProblems:
      if (Save(true)) {
        Leave();
      } else {
        leaveTo_ = LeaveTo::kStay;
      }
      break;
    case Question::kKeepProof:
      KeepProof();
      break;
    case Question::kLeaveUnsaved:
    case Question::kControllerMenu:
    case Question::kNone:
      break;
  }
}

}  // namespace vantrel::editor
