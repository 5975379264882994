#!/bin/sh
# Installs a downloaded portable update once Corvantis has quit; started
# detached by the program with /bin/sh:
#   install-portable-update.sh -WorkspaceDir DIR -InstallDir DIR -ZipPath FILE -ExePath FILE
# The old entries go to a backup folder in the workspace and the archive's
# entries are copied in. Every move and copy is journalled first, so a
# roll-back deletes only what this run copied in and moves back only what it
# moved out; when moving back cannot finish, the workspace stays with the
# backup and the error log says where the old entries are.
# mv and cp are looked up on PATH (the tests put failing stand-ins first).

WorkspaceDir=
InstallDir=
ZipPath=
ExePath=
while [ $# -gt 0 ]; do
    case "$1" in
    -WorkspaceDir) WorkspaceDir=$2 ;;
    -InstallDir) InstallDir=$2 ;;
    -ZipPath) ZipPath=$2 ;;
    -ExePath) ExePath=$2 ;;
    *)
        echo "Unknown argument: $1" >&2
        exit 2
        ;;
    esac
    [ $# -ge 2 ] || exit 2
    shift 2
done
if [ -z "$WorkspaceDir" ] || [ -z "$InstallDir" ] || [ -z "$ZipPath" ] || [ -z "$ExePath" ]; then
    echo "Missing argument" >&2
    exit 2
fi

# Full paths without trailing separators, for comparisons.
strip_slashes() {
    printf '%s\n' "$1" | sed -e 's:/*$::'
}
WorkspaceDir=$(strip_slashes "$WorkspaceDir")
InstallDir=$(strip_slashes "$InstallDir")
ExtractDir=$WorkspaceDir/extract
BackupDir=$WorkspaceDir/backup
Journal=$WorkspaceDir/journal
ErrorLog=$InstallDir/Corvantis-update-error.log
NL='
'

log_error() {
    {
        printf '[%s] Portable update failed: %s\n' "$(date '+%Y-%m-%d %H:%M:%S')" "$1"
        if [ -n "$2" ]; then
            printf '%s\n' "$2"
        fi
    } >>"$ErrorLog" 2>/dev/null
}

# True for a top-level entry that an update keeps in place: the portable
# settings folder, the logs and the running update's own workspace. Names
# compare without regard to case, through patterns rather than a tr for
# every name: forks are slow on a busy machine.
# (sh has no local variables: every function keeps to names of its own.)
is_kept_entry() {
    case "$1" in
    [Cc][Oo][Rr][Vv][Aa][Nn][Tt][Ii][Ss]' '[Gg][Aa][Mm][Ee]' '[Ss][Tt][Rr][Ee][Aa][Mm][Ii][Nn][Gg]' '[Pp][Rr][Oo][Jj][Ee][Cc][Tt])
        return 0
        ;;
    [Cc][Oo][Rr][Vv][Aa][Nn][Tt][Ii][Ss]-*.[Ll][Oo][Gg]) return 0 ;;
    esac
    [ "$InstallDir/$1" = "$WorkspaceDir" ]
}

# True for a name that would collide with an update workspace.
is_workspace_name() {
    case "$1" in
    [Cc][Oo][Rr][Vv][Aa][Nn][Tt][Ii][Ss][Pp][Oo][Rr][Tt][Aa][Bb][Ll][Ee][Uu][Pp][Dd][Aa][Tt][Ee]-*) return 0 ;;
    esac
    return 1
}

# Lists the top-level entries of a folder, hidden ones included, one a line.
list_entries() {
    for listed in "$1"/* "$1"/.[!.]* "$1"/..?*; do
        if [ -e "$listed" ] || [ -L "$listed" ]; then
            printf '%s\n' "${listed##*/}"
        fi
    done
}

exe_in_use() {
    target=$(readlink -f -- "$ExePath" 2>/dev/null || printf '%s' "$ExePath")
    # One readlink for all processes: forks are slow on a busy machine.
    readlink -- /proc/[0-9]*/exe 2>/dev/null | grep -Fxq -- "$target"
}

wait_for_exit() {
    attempt=0
    while exe_in_use; do
        attempt=$((attempt + 1))
        if [ "$attempt" -ge 120 ]; then
            return 1
        fi
        sleep 0.5
    done
    return 0
}

assert_free_space() {
    total=$(/usr/bin/unzip -Zt -- "$ZipPath" 2>/dev/null |
        sed -n 's/^[0-9]* files*, \([0-9]*\) bytes uncompressed.*/\1/p')
    required=$((${total:-0} + 67108864))
    available=$(df -Pk -- "$InstallDir" | awk 'NR == 2 { print $4 }')
    if [ -n "$available" ] && [ "$((available * 1024))" -lt "$required" ]; then
        Failure="Not enough free disk space for the portable update. Need about $(((required + 1048575) / 1048576)) MB free."
        return 1
    fi
    return 0
}

# Unpacks the archive one entry at a time, each under a file size limit of
# the size the archive declares for it: the free-space check trusted those
# sizes, so an entry that inflates beyond its own stops there instead of
# filling the volume. zipinfo's listing (which, unlike unzip -l, never shows
# the archive's comment) gives each size and name; names are matched
# literally, unzip's wildcards and a leading dash escaped.
unpack() {
    Failure="Unable to unpack the update package."
    /usr/bin/unzip -Z -s -- "$ZipPath" >"$WorkspaceDir/listing" 2>/dev/null || return 1
    sed -n -e 's/[][*?\\-]/\\&/g' \
        -e 's/^[^ ][^ ]*  *[0-9][0-9]*\.[0-9][0-9]*  *[^ ][^ ]*  *\([0-9][0-9]*\) [^ ][^ ]* [^ ][^ ]* [^ ][^ ]* [0-9][0-9]:[0-9][0-9] \(.*\)$/\1 \2/p' \
        "$WorkspaceDir/listing" >"$WorkspaceDir/entries" || return 1
    [ -s "$WorkspaceDir/entries" ] || return 1
    while IFS= read -r entry; do
        size=${entry%% *}
        pattern=${entry#* }
        (
            ulimit -f $(((size + 511) / 512)) &&
                exec /usr/bin/unzip -o -q -- "$ZipPath" "$pattern" -d "$ExtractDir"
        ) </dev/null >/dev/null 2>&1 || {
            # 50: a write failed, here at the limit.
            if [ "$?" -eq 50 ]; then
                Failure="Unable to unpack the update package: an entry unpacks to more than the $size bytes the package declares for it."
            fi
            return 1
        }
    done <"$WorkspaceDir/entries"
    rm -f -- "$WorkspaceDir/listing" "$WorkspaceDir/entries"
    # unzip makes links of entries marked so; none may point out of the folder.
    if [ -n "$(find "$ExtractDir" -type l -print 2>/dev/null)" ]; then
        Failure="The update package holds a symbolic link."
        return 1
    fi
    return 0
}

# Moves every replaced entry into the backup, each journalled first.
move_out() {
    old_ifs=$IFS
    IFS=$NL
    for name in $(list_entries "$InstallDir"); do
        IFS=$old_ifs
        if is_kept_entry "$name"; then
            continue
        fi
        printf 'moved %s\n' "$name" >>"$Journal" || return 1
        mv -- "$InstallDir/$name" "$BackupDir/$name" || {
            Failure="Unable to move $name aside."
            return 1
        }
    done
    IFS=$old_ifs
    return 0
}

# Copies every top-level entry of the archive in, each journalled first.
copy_in() {
    old_ifs=$IFS
    IFS=$NL
    for name in $(list_entries "$ExtractDir"); do
        IFS=$old_ifs
        printf 'copied %s\n' "$name" >>"$Journal" || return 1
        cp -R -- "$ExtractDir/$name" "$InstallDir/$name" || {
            Failure="Unable to copy $name in."
            return 1
        }
    done
    IFS=$old_ifs
    return 0
}

# Deletes what this run copied in, then moves back what it moved out.
# Succeeds only when every old entry is back in the installation folder.
roll_back() {
    complete=0
    if [ ! -f "$Journal" ]; then
        return 0
    fi
    old_ifs=$IFS
    IFS=$NL
    for line in $(sed -n 's/^copied //p' "$Journal"); do
        IFS=$old_ifs
        # Only names the archive brought; a kept entry is never one of them.
        if is_kept_entry "$line"; then
            continue
        fi
        rm -rf -- "$InstallDir/$line" || complete=1
    done
    IFS=$NL
    for line in $(sed -n 's/^moved //p' "$Journal"); do
        IFS=$old_ifs
        if [ -e "$BackupDir/$line" ] || [ -L "$BackupDir/$line" ]; then
            if [ -e "$InstallDir/$line" ] || [ -L "$InstallDir/$line" ]; then
                complete=1
            else
                mv -- "$BackupDir/$line" "$InstallDir/$line" || complete=1
            fi
        fi
    done
    IFS=$old_ifs
    return $complete
}

# Deletes the workspace only when it holds nothing that exists only there.
final_clean_up() {
    cd -- "$InstallDir" 2>/dev/null
    rm -rf -- "$ExtractDir"
    if [ -d "$BackupDir" ]; then
        rmdir -- "$BackupDir" 2>/dev/null || return 0
    fi
    zip_folder=$(strip_slashes "$(dirname -- "$ZipPath")")
    if [ "$zip_folder" = "$WorkspaceDir" ]; then
        rm -rf -- "$WorkspaceDir"
    fi
}

# Refused before anything moves: names that cannot be journalled, and
# archive entries that would land on a kept entry.
check_names() {
    for folder in "$InstallDir" "$ExtractDir"; do
        for path in "$folder"/*"$NL"* "$folder"/.*"$NL"*; do
            if [ -e "$path" ] || [ -L "$path" ]; then
                Failure="An entry name holds a line break."
                return 1
            fi
        done
    done
    old_ifs=$IFS
    IFS=$NL
    for name in $(list_entries "$ExtractDir"); do
        IFS=$old_ifs
        if is_kept_entry "$name" || is_workspace_name "$name"; then
            Failure="The update package would replace a kept entry: $name"
            return 1
        fi
    done
    IFS=$old_ifs
    return 0
}

# Sets Failure and returns non-zero when a step fails.
main() {
    if ! wait_for_exit; then
        Failure="Timed out waiting for Corvantis to exit."
        return 1
    fi
    Failure="Unable to prepare the workspace."
    mkdir -p -- "$WorkspaceDir" || return 1
    rm -rf -- "$ExtractDir" "$BackupDir" || return 1
    mkdir -- "$ExtractDir" "$BackupDir" || return 1
    : >"$Journal" || return 1
    assert_free_space || return 1
    unpack || return 1
    check_names || return 1
    move_out || return 1
    copy_in || return 1
    printf 'committed\n' >>"$Journal"
    rm -rf -- "$BackupDir"
    (cd -- "$InstallDir" && nohup "$ExePath" >/dev/null 2>&1 &)
    return 0
}

Failure=
main
status=$?
if [ "$status" -ne 0 ]; then
    [ -n "$Failure" ] || Failure="The update script failed."
    detail=
    if grep -q '^moved ' "$Journal" 2>/dev/null && ! roll_back; then
        detail="The roll-back did not finish; the previous installation's entries are in $BackupDir"
    fi
    # Room for the record, should the unpacked files have filled the volume.
    rm -rf -- "$ExtractDir"
    log_error "$Failure" "$detail"
fi
final_clean_up
exit "$status"
