# The program's texts in other languages, with Qt's own tools: the Qt Linguist
# sources quorvale_<lang>.ts in translations/, compiled by lrelease into
# share/quorvale/translations/quorvale_<lang>.qm (in the build tree as in the
# installed one, where the program finds them from its executable), and the help
# picture in each language, made from the English one by tools/helppicture and
# embedded beside it as :/help/<lang>/help.svg and help-dark.svg.
#
# The target update_translations refreshes every .ts file from the sources (the
# screens' .ui files, every tr() and translate() in src/, the help picture's texts).
# Included from src/CMakeLists.txt, so that the commands and the targets that use
# their outputs are made in one directory.

find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

set(QUORVALE_LANGUAGES de fr es it pt_BR nl pl ru ja zh_CN)
set(QUORVALE_LANGUAGES ${QUORVALE_LANGUAGES} PARENT_SCOPE) # for the tests
set(QUORVALE_TRANSLATIONS_SOURCE_DIR ${PROJECT_SOURCE_DIR}/translations)
set(QUORVALE_BUILD_TRANSLATIONS_DIR ${CMAKE_BINARY_DIR}/${QUORVALE_SHARE_SUBDIR}/translations)

set(quorvale_ts_files)
foreach(language IN LISTS QUORVALE_LANGUAGES)
  list(APPEND quorvale_ts_files ${QUORVALE_TRANSLATIONS_SOURCE_DIR}/quorvale_${language}.ts)
endforeach()
set_source_files_properties(${quorvale_ts_files} PROPERTIES OUTPUT_LOCATION ${QUORVALE_BUILD_TRANSLATIONS_DIR})

add_custom_target(quorvale_translations ALL)
qt6_add_lrelease(quorvale_translations TS_FILES ${quorvale_ts_files} QM_FILES_OUTPUT_VARIABLE quorvale_qm_files
  OPTIONS -silent)
install(FILES ${quorvale_qm_files} DESTINATION ${QUORVALE_SHARE_SUBDIR}/translations)

# The help picture, light and dark, in each language.
set(help_source_dir ${PROJECT_SOURCE_DIR}/src/resources/help)
set(help_build_dir ${CMAKE_CURRENT_BINARY_DIR}/help)
set(help_qrc ${CMAKE_CURRENT_BINARY_DIR}/help_translated.qrc)
set(help_qrc_text "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/help\">\n")
set(help_pictures)
foreach(language IN LISTS QUORVALE_LANGUAGES)
  set(qm ${QUORVALE_BUILD_TRANSLATIONS_DIR}/quorvale_${language}.qm)
  set(outputs)
  foreach(picture help help-dark)
    set(output ${help_build_dir}/${language}/${picture}.svg)
    list(APPEND outputs ${output})
    string(APPEND help_qrc_text "    <file alias=\"${language}/${picture}.svg\">${output}</file>\n")
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${help_build_dir}/${language}
    COMMAND quorvale_helppicture translate ${qm} ${help_source_dir}/help.svg ${help_build_dir}/${language}/help.svg
    COMMAND quorvale_helppicture translate ${qm} ${help_source_dir}/help-dark.svg
      ${help_build_dir}/${language}/help-dark.svg
    DEPENDS quorvale_helppicture ${qm} ${help_source_dir}/help.svg ${help_source_dir}/help-dark.svg
    COMMENT "Help picture in ${language}"
    VERBATIM)
  list(APPEND help_pictures ${outputs})
endforeach()
string(APPEND help_qrc_text "  </qresource>\n</RCC>\n")
file(CONFIGURE OUTPUT ${help_qrc} CONTENT "${help_qrc_text}")
qt6_add_resources(QUORVALE_TRANSLATED_HELP_SOURCES ${help_qrc})

# Refresh the .ts files after texts were added or changed; new texts come in
# unfinished, which the translation tests report until they are translated.
set(help_texts ${CMAKE_CURRENT_BINARY_DIR}/HelpPictureTexts.cpp)
add_custom_target(update_translations
  COMMAND quorvale_helppicture sources ${help_source_dir}/help.svg ${help_texts}
  COMMAND Qt6::lupdate -silent -locations none -no-obsolete -source-language en
    ${PROJECT_SOURCE_DIR}/src ${help_texts} -ts ${quorvale_ts_files}
  DEPENDS quorvale_helppicture
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Refreshing translations/*.ts from the sources"
  VERBATIM)
