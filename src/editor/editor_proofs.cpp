// The editor's proofs: offering a won test-play as the level's proof, checking proofs again
// before a pack is saved, and a shipped pack's solutions as the proofs of its copy.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "editor/editor_keys.h"
#include "editor/editor_screen.h"
#include "editor/proof_replay.h"
#include "platform/log.h"

namespace vantrel::editor {

namespace fs = std::filesystem;

EditorScreen::~EditorScreen() {
  std::error_code ec;
  if (!scratch_.empty()) fs::remove_all(scratch_, ec);
}

const fs::path& EditorScreen::Scratch() {
  if (!scratch_.empty()) return scratch_;
  std::error_code ec;
  const fs::path temporary = fs::temp_directory_path(ec);
  if (ec) return scratch_;
  // A folder only this player can enter, under a name nobody could have laid out beforehand.
  std::string folder = (temporary / "vantrel-proofs-XXXXXX").string();
  if (mkdtemp(folder.data()) != nullptr) {
    scratch_ = folder;
  } else {
    parts_.log.Write("Editor: no folder to check proofs in: %s\n", std::strerror(errno));
  }
  return scratch_;
}

void EditorScreen::OfferProof() {
  pendingRun_ = testPlayRun_ ? testPlayRun_() : std::string();
  if (pendingRun_.empty()) return;
  Ask(Question::kKeepProof, "Won! Keep this run as the level's proof that it can be won?");
}

void EditorScreen::KeepProof() {
  std::string error;
  // The test-play gave every life lost straight back; its replay starts with them in hand, so
  // that it plays on to the same end.
  const std::string proof =
      PointProofAt(pendingRun_, ReplayPackPath(OwnFolder() / (pack_->fileStem + ".lpk")), 0, level_,
                   livesLost_, error);
  pendingRun_.clear();
  if (!proof.empty() &&
      !ProofStillWins(proof, Level(), pack_->reserved, Scratch(), checker_, error)) {
    parts_.log.Write("Editor: the won run did not play back to a win: %s\n", error.c_str());
    error = "played back, it does not win the level";
  } else if (!proof.empty()) {
    Edited().proof = Proof{proof, LevelHash(Level())};
    Modified();
    message_ = "Kept as the level's proof. Save the pack to keep it for good.";
    parts_.log.Write("Editor: level %d of %s is proven\n", level_ + 1, pack_->fileStem.c_str());
    return;
  }
  message_ = "The run was not kept: " + error;
  parts_.log.Write("Editor: %s\n", message_.c_str());
}

int EditorScreen::RecheckProofs() {
  int unproven = 0;
  for (std::size_t i = 0; i < pack_->levels.size(); ++i) {
    EditedLevel& edited = pack_->levels[i];
    // A proof won on exactly this level needs no second look.
    if (!edited.proof || Proven(edited)) continue;
    std::string why;
    if (ProofStillWins(edited.proof->replay, edited.level, pack_->reserved, Scratch(), checker_,
                       why)) {
      edited.proof->levelHash = LevelHash(edited.level);
    } else {
      parts_.log.Write("Editor: level %zu is no longer proven: %s\n", i + 1, why.c_str());
      ++unproven;
    }
  }
  return unproven;
}

void EditorScreen::PointProofsAt(const fs::path& packFile) {
  PointProofs(*pack_, packFile);
}

}  // namespace vantrel::editor
