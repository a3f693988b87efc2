#!/bin/bash
# Starts a private CUPS server for the printing tests, leaving the system's
# own CUPS set-up alone: configuration, spool, logs and its socket live in
# DIR (it listens on DIR/cups.sock only, no network port), and its default
# printer is a cups-pdf queue that writes its PDF files into DIR/pdf.
#
#   scripts/cups/start.sh DIR     (stop with scripts/cups/stop.sh DIR)
#
# On success it writes DIR/env with the variables the tests read:
# CUPS_SERVER, TW_CUPS_PRINTER and TW_CUPS_PDF_DIR. Needs root (cups-pdf
# runs as root and reads its settings from /etc/cups, where a file for this
# server only, cups-pdf-tarnwick-<id>.conf, is added; stop.sh removes it).
set -euo pipefail
dir=$(realpath -m "${1:?usage: start.sh DIR}")
queue=tarnwick-pdf
# The cups-pdf settings of this server, named after its folder.
config=tarnwick-$(printf '%s' "$dir" | md5sum | cut -c1-8)
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

for tool in /usr/sbin/cupsd /usr/sbin/lpadmin /usr/lib/cups/backend/cups-pdf "$ppd"; do
    [ -e "$tool" ] || { echo "cups: $tool is missing (scripts/packages/printing.txt)" >&2; exit 1; }
done
[ "$(id -u)" -eq 0 ] || { echo "cups: the PDF printer needs root" >&2; exit 1; }

rm -rf "$dir"
mkdir -p "$dir"/{conf/ppd,spool/tmp,cache,state,log,pdf,cups-pdf}
chmod 0755 "$dir" "$dir"/conf
chmod 0777 "$dir"/pdf "$dir"/cups-pdf

cat > "$dir/conf/cups-files.conf" <<CONF
ServerRoot $dir/conf
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
SystemGroup root
FileDevice No
Sandboxing Relaxed
CONF
cat > "$dir/conf/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
MaxJobs 100
PreserveJobHistory No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
# cups-pdf reads /etc/cups/cups-pdf-NAME.conf for the device cups-pdf:/NAME.
echo "$config" > "$dir/cups-pdf-name"
cat > "/etc/cups/cups-pdf-$config.conf" <<CONF
Out $dir/pdf
AnonDirName $dir/pdf
Spool $dir/cups-pdf
Log $dir/log
Label 1
Grp root
AnonUMask 0000
UserUMask 0000
CONF

/usr/sbin/cupsd -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" \
    </dev/null >"$dir/log/cupsd.out" 2>&1 &
echo $! > "$dir/cupsd.pid"
export CUPS_SERVER="$dir/cups.sock"
for _ in $(seq 100); do
    [ -S "$CUPS_SERVER" ] && lpstat -r >/dev/null 2>&1 && break
    sleep 0.1
done
if ! lpstat -r >/dev/null 2>&1; then
    echo "cups: the server did not start:" >&2
    cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null || true
    exit 1
fi
# Poppler turns the PDF into PostScript for cups-pdf keeping text as text
# (Ghostscript, the default, leaves text that cannot be read back).
lpadmin -p "$queue" -E -v "cups-pdf:/$config" -P "$ppd" -o printer-is-shared=false \
    -o pdftops-renderer-default=pdftops 2>"$dir/log/lpadmin.err" ||
    { cat "$dir/log/lpadmin.err" >&2; exit 1; }
lpadmin -d "$queue"
cat > "$dir/env" <<ENV
export CUPS_SERVER=$dir/cups.sock
export TW_CUPS_PRINTER=$queue
export TW_CUPS_PDF_DIR=$dir/pdf
ENV
echo "cups: $queue is the default printer of the server at $CUPS_SERVER"
