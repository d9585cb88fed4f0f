# Makes the demo drive table's directories under DEMO_DIR: drive A: holds an
# installation medium with the five templates (their names in another case
# than the program asks for), drive C: holds the suite directory OsKelmar.
# Files already there are left alone, so an installation into C: survives.
set(medium "${DEMO_DIR}/a/data/szablony")
file(MAKE_DIRECTORY "${medium}" "${DEMO_DIR}/c/OsKelmar")
foreach(template IN ITEMS cv.dot DYSKIETKA.DOT laser.DOT Umowa.DOT karta.dot)
  if(NOT EXISTS "${medium}/${template}")
    file(WRITE "${medium}/${template}" "Szablon próbny ${template}\n")
  endif()
endforeach()
