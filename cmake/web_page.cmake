# cmake -DIN=index.html -DOUT=... -DTITLE=... -DPROGRAM=... -P web_page.cmake:
# a program's page from the page template (platform/backend/web/page).
string(REPLACE "&" "&amp;" TITLE "${TITLE}")
string(REPLACE "<" "&lt;" TITLE "${TITLE}")
configure_file(${IN} ${OUT} @ONLY)
