# Installs a downloaded portable update once Corvantis has quit; started
# detached by the program through PowerShell. The same steps as
# install-portable-update.sh: the old entries go to a backup folder in the
# workspace and the archive's entries are copied in. Every move and copy is
# journalled first, so a roll-back deletes only what this run copied in and
# moves back only what it moved out; when moving back cannot finish, the
# workspace stays with the backup and the error log says where the old
# entries are.
param(
    [Parameter(Mandatory = $true)][string]$WorkspaceDir,
    [Parameter(Mandatory = $true)][string]$InstallDir,
    [Parameter(Mandatory = $true)][string]$ZipPath,
    [Parameter(Mandatory = $true)][string]$ExePath
)

$ErrorActionPreference = 'Stop'
Add-Type -AssemblyName System.IO.Compression.FileSystem

$WorkspaceDir = [System.IO.Path]::GetFullPath($WorkspaceDir).TrimEnd('\', '/')
$InstallDir = [System.IO.Path]::GetFullPath($InstallDir).TrimEnd('\', '/')
$ExtractDir = Join-Path $WorkspaceDir 'extract'
$BackupDir = Join-Path $WorkspaceDir 'backup'
$Journal = Join-Path $WorkspaceDir 'journal'
$ErrorLog = Join-Path $InstallDir 'Corvantis-update-error.log'
$Utf8 = New-Object System.Text.UTF8Encoding($false)

function Wait-ForUnlockedFile([string]$Path) {
    for ($attempt = 0; $attempt -lt 120; $attempt++) {
        try {
            $stream = [System.IO.File]::Open($Path, 'Open', 'ReadWrite', 'None')
            $stream.Close()
            return
        }
        catch {
            Start-Sleep -Milliseconds 500
        }
    }
    throw 'Timed out waiting for Corvantis to exit.'
}

function Get-RequiredFreeBytes([string]$Archive) {
    $total = [int64]0
    $zip = [System.IO.Compression.ZipFile]::OpenRead($Archive)
    try {
        foreach ($entry in $zip.Entries) {
            $total += $entry.Length
        }
    }
    finally {
        $zip.Dispose()
    }
    return $total + 67108864
}

function Assert-FreeSpace([string]$Archive) {
    $required = Get-RequiredFreeBytes $Archive
    $drive = New-Object System.IO.DriveInfo([System.IO.Path]::GetPathRoot($InstallDir))
    if ($required -gt 0 -and $drive.AvailableFreeSpace -lt $required) {
        $megabytes = [math]::Ceiling($required / 1048576)
        throw "Not enough free disk space for the portable update. Need about $megabytes MB free."
    }
}

# True for a top-level entry that an update keeps in place: the portable
# settings folder, the logs and the running update's own workspace.
function Test-KeptEntry([System.IO.FileSystemInfo]$Item) {
    if ($Item.Name -ieq 'Corvantis Game Streaming Project') { return $true }
    if ($Item.Name -ilike 'Corvantis-*.log') { return $true }
    return $Item.FullName.TrimEnd('\', '/') -ieq $WorkspaceDir
}

function Get-ReplacedItems {
    return @(Get-ChildItem -LiteralPath $InstallDir -Force | Where-Object { -not (Test-KeptEntry $_) })
}

function Add-JournalLine([string]$Line) {
    [System.IO.File]::AppendAllText($Journal, $Line + "`n", $Utf8)
}

function Get-JournalNames([string]$Kind) {
    if (-not (Test-Path -LiteralPath $Journal)) { return @() }
    $prefix = $Kind + ' '
    return @([System.IO.File]::ReadAllLines($Journal, $Utf8) |
        Where-Object { $_.StartsWith($prefix) } | ForEach-Object { $_.Substring($prefix.Length) })
}

# Deletes what this run copied in, then moves back what it moved out.
# Returns true only when every old entry is back in the installation folder.
function Invoke-RollBack {
    $complete = $true
    foreach ($name in Get-JournalNames 'copied') {
        $target = Join-Path $InstallDir $name
        if ($name -ieq 'Corvantis Game Streaming Project' -or $name -ilike 'Corvantis-*.log') { continue }
        try {
            if (Test-Path -LiteralPath $target) { Remove-Item -LiteralPath $target -Recurse -Force }
        }
        catch { $complete = $false }
    }
    foreach ($name in Get-JournalNames 'moved') {
        $source = Join-Path $BackupDir $name
        $target = Join-Path $InstallDir $name
        if (-not (Test-Path -LiteralPath $source)) { continue }
        if (Test-Path -LiteralPath $target) { $complete = $false; continue }
        try { Move-Item -LiteralPath $source -Destination $target -Force }
        catch { $complete = $false }
    }
    return $complete
}

$moved = $false
try {
    Wait-ForUnlockedFile $ExePath
    if (-not (Test-Path -LiteralPath $WorkspaceDir)) { New-Item -ItemType Directory -Path $WorkspaceDir | Out-Null }
    foreach ($folder in @($ExtractDir, $BackupDir)) {
        if (Test-Path -LiteralPath $folder) { Remove-Item -LiteralPath $folder -Recurse -Force }
        New-Item -ItemType Directory -Path $folder | Out-Null
    }
    [System.IO.File]::WriteAllText($Journal, '', $Utf8)
    Assert-FreeSpace $ZipPath
    Expand-Archive -LiteralPath $ZipPath -DestinationPath $ExtractDir -Force

    # Refused before anything moves: archive entries that would land on a
    # kept entry or an update workspace.
    foreach ($item in Get-ChildItem -LiteralPath $ExtractDir -Force) {
        if ($item.Name -ieq 'Corvantis Game Streaming Project' -or $item.Name -ilike 'Corvantis-*.log' -or
            $item.Name -ilike 'CorvantisPortableUpdate-*') {
            throw "The update package would replace a kept entry: $($item.Name)"
        }
    }

    $moved = $true
    foreach ($item in Get-ReplacedItems) {
        Add-JournalLine ('moved ' + $item.Name)
        Move-Item -LiteralPath $item.FullName -Destination (Join-Path $BackupDir $item.Name) -Force
    }
    foreach ($item in Get-ChildItem -LiteralPath $ExtractDir -Force) {
        Add-JournalLine ('copied ' + $item.Name)
        Copy-Item -LiteralPath $item.FullName -Destination (Join-Path $InstallDir $item.Name) -Recurse -Force
    }
    Add-JournalLine 'committed'
    Remove-Item -LiteralPath $BackupDir -Recurse -Force
    Start-Process -FilePath $ExePath -WorkingDirectory $InstallDir
}
catch {
    $detail = ''
    if ($moved -and -not (Invoke-RollBack)) {
        $detail = "The roll-back did not finish; the previous installation's entries are in $BackupDir"
    }
    $record = '[{0}] Portable update failed: {1}' -f (Get-Date -Format 'yyyy-MM-dd HH:mm:ss'), $_.Exception.Message
    if ($detail) { $record += "`r`n" + $detail }
    try { [System.IO.File]::AppendAllText($ErrorLog, $record + "`r`n", $Utf8) } catch { }
}
finally {
    try { Set-Location -LiteralPath $InstallDir } catch { }
    # The workspace goes only when it holds nothing that exists only there.
    try { Remove-Item -LiteralPath $ExtractDir -Recurse -Force -ErrorAction SilentlyContinue } catch { }
    $backupEmpty = $true
    if (Test-Path -LiteralPath $BackupDir) {
        $backupEmpty = @(Get-ChildItem -LiteralPath $BackupDir -Force).Count -eq 0
        if ($backupEmpty) { try { Remove-Item -LiteralPath $BackupDir -Force } catch { $backupEmpty = $false } }
    }
    $zipFolder = [System.IO.Path]::GetDirectoryName([System.IO.Path]::GetFullPath($ZipPath)).TrimEnd('\', '/')
    if ($backupEmpty -and ($zipFolder -ieq $WorkspaceDir)) {
        try { Remove-Item -LiteralPath $WorkspaceDir -Recurse -Force -ErrorAction SilentlyContinue } catch { }
    }
}
