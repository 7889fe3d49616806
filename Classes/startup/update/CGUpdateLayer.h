#pragma once

#include <string>
#include <vector>

#include "core/net/WebClient.h"
#include "core/update/CGUpdateFileList.h"
#include "startup/update/CGDataLoader.h"
#include "ui/scene/CGUpdateScreen.h"
#include "ui/screen/CGScreenLayer.h"

namespace zivo {
class LabelBMFont;
class LabelTTF;
class Sprite;
}  // namespace zivo
class CGLoginBillboardLayer;

// Screen 0, the start of every session: logos, the notice board, the update list from the update address,
// the download of every changed file (saved only when its MD5 matches the list), the resource version, all
// data tables loaded on a worker thread, then the share plugins, the scripts and screen 1. The whole sequence
// runs again on every entry. Failure boxes lead back into the download that failed; an unreadable list or
// another main version ends on the default error display with result code 2.
class CGUpdateLayer : public CGScreenLayer, public CGUpdateScreen {
 public:
  static constexpr int kScreenId = 0;
  static constexpr int kLoginScreenId = 1;
  static constexpr float kLogoSeconds = 2.2f;
  static constexpr const char* kListName = "UpdateFileList.bin";

  static CGUpdateLayer* create();
  bool init() override;
  void onEnter() override;
  void onExit() override;

  // Opens the notice board; the start background calls it when its first animation has ended.
  void ShowBillboard() override;

  bool onBillboardLoginLayerClose(void* board);
  // The download of the current file ended (a WebClient::FileResult).
  bool onRequestFile(const WebClient::FileResult& file);
  bool onUpdateFileConfirm(void* answer);
  bool onUpdateFileFailedConfirm(void* answer);

  void exec(float delta);
  void execLoadConfig(float delta);
  void EndLogo(float delta);

  // Whether a downloaded file replaces the text table, which is then read again on its next use: a name
  // longer than "textstrings.xml" that ends in it, in any case ("fonts/textstrings.xml", not
  // "textstrings.xml").
  static bool IsTextTable(const std::string& name);

  // What the screen is doing, for tests and the host's trace.
  int GetLogoNumber() const { return m_logoNumber; }
  const std::vector<CGUpdateFileList::SFileInfo>& GetFilesToFetch() const { return m_files; }
  int GetNextFileIndex() const { return m_nextFile; }
  const std::string& GetCurrentFile() const { return m_currentFile; }
  bool IsLoadingConfig() const;
  const CGDataLoader& GetLoader() const { return m_loader; }
  CGLoginBillboardLayer* GetBillboard() const { return m_billboard; }
  zivo::Node* GetContent() const { return m_content; }
  zivo::LabelTTF* GetStatusLabel() const { return m_label; }
  zivo::LabelBMFont* GetCounter() const { return m_counter; }

 private:
  CGUpdateLayer() = default;

  void StartLogo();
  void StartGetUpdateFile();
  void EndGetUpdateFile();
  void RequestUpdateList();
  void RequestCurrentFile();
  void OnUpdateList(std::vector<char>* body);
  void OnUpdateFile(const std::string& name, std::vector<char>* body);
  // Logs the failed file and opens the "UPDATE_FILE_FAILED1" box, whose OK runs `retry`.
  void ShowFileFailed(const std::string& name, bool (CGUpdateLayer::*retry)(void*));
  bool CheckMainVersionWithServer() const;
  bool CheckMainVersionWithLocal();
  void UpdateNextFile();
  void StartLoading();
  void UpdateFileNumber();
  void EndLoading();
  void LoadConfig();
  void StartLoadConfig();
  void EndLoadConfig();
  // The spinner and a status label of a text key, spun by `tick`.
  void ShowProgress(const char* textKey, const zivo::Vec2& position, const zivo::Vec2& anchor);
  void Spin(float delta);
  // Removes the spinner, the status label and the counter.
  void RemoveProgress();
  void Reset();

  zivo::Node* m_content = nullptr;
  zivo::Sprite* m_spinner = nullptr;
  zivo::LabelTTF* m_label = nullptr;
  zivo::LabelBMFont* m_counter = nullptr;
  float m_spinTime = 0;
  std::vector<CGUpdateFileList::SFileInfo> m_files;
  int m_nextFile = 0;
  std::string m_currentFile;
  std::string m_currentUrl;
  // A download is in flight for m_currentFile; other completions are stale.
  bool m_waitingForFile = false;
  zivo::Sprite* m_logo = nullptr;
  int m_logoNumber = 0;
  CGLoginBillboardLayer* m_billboard = nullptr;
  CGDataLoader m_loader;
  bool m_finish = false;
};
