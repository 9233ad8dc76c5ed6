#pragma once

// Registry names of the native services, shared by the host registrars, the app and test fakes.
namespace quintavel::api::services {
inline constexpr const char *kWindowManager = "window_manager";
inline constexpr const char *kTaskbar = "taskbar";
inline constexpr const char *kScreenInfo = "screen_info";
inline constexpr const char *kUrlOpener = "url_launcher";
inline constexpr const char *kClipboard = "clipboard";
inline constexpr const char *kSecretStore = "secret_store";
inline constexpr const char *kAudioPlayer = "audio_player";
inline constexpr const char *kTextToSpeech = "text_to_speech";
inline constexpr const char *kVideoPlayer = "video_player";
} // namespace quintavel::api::services
