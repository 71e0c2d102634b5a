#!/usr/bin/env bash
# Runs a test program against two real CUPS printers of a CUPS server of its
# own: "TovixPdf", a cups-pdf printer that can print the whole sheet, and
# "TovixPdfMargins", the same printer with hardware margins in its PPD. The
# program finds them through CUPS_SERVER and their pages in TOVIX_CUPS_OUT.
# Exits 77 (skipped) when cups or printer-driver-cups-pdf cannot be had.
#   with-cups-printers.sh PROGRAM [ARGUMENTS...]
set -uo pipefail

skip() { echo "SKIP: $*"; exit 77; }

have_cups() { command -v cupsd >/dev/null && [ -e /usr/lib/cups/backend/cups-pdf ]; }
if ! have_cups; then
  if [ "$(id -u)" = 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q cups printer-driver-cups-pdf python3-pdfminer >/dev/null 2>&1
  elif sudo -n true 2>/dev/null; then
    sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -q cups printer-driver-cups-pdf python3-pdfminer >/dev/null 2>&1
  fi
fi
have_cups || skip "cups and printer-driver-cups-pdf are not installed"
/usr/bin/python3 -c 'import pdfminer' 2>/dev/null || skip "python3-pdfminer is not installed"
# cups-pdf reads its settings from /etc/cups and runs as root only.
[ "$(id -u)" = 0 ] || skip "cups-pdf printers need root"

ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -r "$ppd" ] || ppd=$(find /usr/share/ppd/cups-pdf -name '*.ppd' | head -n 1)
[ -r "$ppd" ] || skip "the cups-pdf PPD is missing"

root=$(mktemp -d /tmp/tovix-cups.XXXXXX)
chmod 755 "$root"
name=tovix$$
conf=/etc/cups/cups-pdf-$name.conf
cleanup() {
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -f "$conf"
  rm -rf "$root"
}
trap cleanup EXIT

mkdir -p "$root"/{ppd,spool/tmp,cache,state,log,out}
chmod 1777 "$root/out" "$root/spool/tmp"
cat >"$root/cups-files.conf" <<CONF
ServerRoot $root
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
FileDevice No
CONF
cat >"$root/cupsd.conf" <<CONF
Listen $root/cups.sock
LogLevel warn
WebInterface No
Browsing Off
<Location />
  Order allow,deny
  Allow all
</Location>
CONF
# The cups-pdf backend of device URI cups-pdf:/NAME reads cups-pdf-NAME.conf.
cat >"$conf" <<CONF
Out $root/out
AnonDirName $root/out
Label 0
Cut -1
CONF

cupsd -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" &
pid=$!
export CUPS_SERVER=$root/cups.sock
for _ in $(seq 50); do [ -S "$root/cups.sock" ] && lpstat -r 2>/dev/null | grep -q "is running" && break; sleep 0.2; done
lpstat -r 2>/dev/null | grep -q "is running" || { cat "$root/log/error_log" 2>/dev/null; skip "cupsd did not start"; }

# Hardware margins: left 18 pt, bottom 24 pt, right 30 pt, top 36 pt on every size.
awk '/^\*ImageableArea /{
       split($0, q, "\""); split(q[2], v, " ");
       printf "%s\"%g %g %g %g\"\n", q[1], v[1] + 18, v[2] + 24, v[3] - 30, v[4] - 36; next }
     { print }' "$ppd" >"$root/margins.ppd"
lpadmin -p TovixPdf -v "cups-pdf:/$name" -P "$ppd" -E || skip "no cups-pdf printer could be made"
lpadmin -p TovixPdfMargins -v "cups-pdf:/$name" -P "$root/margins.ppd" -E || skip "no printer with margins could be made"
# Letter first, as on many printers: every printout must ask for its own paper.
lpadmin -p TovixPdf -o PageSize=Letter
lpadmin -p TovixPdfMargins -o PageSize=Letter
lpadmin -d TovixPdf

export TOVIX_CUPS_OUT=$root/out
"$@"
status=$?
[ $status = 0 ] || tail -n 20 "$root/log/error_log" 2>/dev/null
exit $status
