import type { Repo } from "../bridge/records.ts";

export interface DialogProps {
  close: () => void;
}

export interface ProjectDialogProps extends DialogProps {
  repo: Repo;
}

export interface FileDialogProps extends ProjectDialogProps {
  file: string;
}
