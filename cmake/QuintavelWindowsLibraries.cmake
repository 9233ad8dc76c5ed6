# The engine library and the native plug-in libraries the Windows host loads, with the
# functions each exports (declared in engine/include/quintavel/engine/quintavel_engine.h).
# The host links against import libraries made from these lists, so it builds without the
# libraries themselves; the test libraries under tests/windows export the same names.
set(QUINTAVEL_ENGINE_DLL quintavel_engine)
set(QUINTAVEL_ENGINE_FUNCTIONS
  QuintavelEngineCreate QuintavelEngineGetMessenger QuintavelViewControllerCreate
  QuintavelViewControllerGetEngine QuintavelViewControllerGetView QuintavelViewGetNativeWindow
  QuintavelViewControllerAttached
  QuintavelEngineSetNextFrameCallback QuintavelViewControllerForceRedraw
  QuintavelViewControllerHandleTopLevelMessage QuintavelEngineReloadSystemFonts
  QuintavelEngineGetPluginRegistrar QuintavelPluginRegistrarGetName
  QuintavelPluginRegistrarGetMessenger QuintavelPluginRegistrarGetTopLevelWindow
  QuintavelGetDpiForMonitor QuintavelResyncOutputStreams
  QuintavelViewControllerDestroy QuintavelEngineDestroy)

# <library name>:<registration function>, in the order the host registers them (the
# clipboard and the credential store come after the nine of the original list).
set(QUINTAVEL_PLUGIN_LIBRARIES
  audio_player_plugin:QuintavelAudioPlayerPluginRegister
  text_to_speech_plugin:QuintavelTextToSpeechPluginRegister
  media_libraries_plugin:QuintavelMediaLibrariesPluginRegister
  video_player_plugin:QuintavelVideoPlayerPluginRegister
  screen_brightness_plugin:QuintavelScreenBrightnessPluginRegister
  screen_info_plugin:QuintavelScreenInfoPluginRegister
  url_opener_plugin:QuintavelUrlOpenerPluginRegister
  window_manager_plugin:QuintavelWindowManagerPluginRegister
  taskbar_plugin:QuintavelTaskbarPluginRegister
  clipboard_plugin:QuintavelClipboardPluginRegister
  secret_store_plugin:QuintavelSecretStorePluginRegister)

# quintavel_import_library(<target> <dll name> <function>...): an IMPORTED target for an
# import library made with dlltool from a module definition.
function(quintavel_import_library target dll)
  set(def ${CMAKE_CURRENT_BINARY_DIR}/import/${dll}.def)
  set(lib ${CMAKE_CURRENT_BINARY_DIR}/import/lib${dll}.dll.a)
  list(JOIN ARGN "\n  " exports)
  file(CONFIGURE OUTPUT ${def} CONTENT "LIBRARY ${dll}.dll\nEXPORTS\n  ${exports}\n")
  add_custom_command(OUTPUT ${lib}
    COMMAND ${CMAKE_DLLTOOL} --input-def ${def} --dllname ${dll}.dll --output-lib ${lib}
    DEPENDS ${def} VERBATIM)
  add_custom_target(${target}_file DEPENDS ${lib})
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${lib})
  add_dependencies(${target} ${target}_file)
endfunction()
